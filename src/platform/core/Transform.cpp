/*
 * Stores each pose relative to the parent and computes world values on reading by walking up the
 * parent chain, so moving a parent needs no update of its children. World setters convert into the
 * parent's space and pass on to the local setters, which report the change through Moved.
 * SetParent keeps both directions of the link, parent_ and the parent's children_, in step and
 * then tells the engine about the new hierarchy.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace lodestar {

namespace {
// An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
float SafeDivide(float v, float by) { return by != 0.0f ? v / by : 0.0f; }
}  // namespace

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetLocalPosition(const Vector3& local) {
    localPosition_ = local;
    Moved();
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // Undoes the parent's turn first: under a parent turned 90 degrees about y, a world turn of 90
    // degrees about y is stored as the identity.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetLocalRotation(const Quaternion& local) {
    localRotation_ = local.normalized();
    const Quaternion& q = localRotation_;
    // An exact comparison, so only a true identity takes the short path in the point conversions.
    plainRotation_ = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
    Moved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    plainScale_ = scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f;
    Moved();
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Most transforms of a mine are neither turned nor scaled; for them the same result comes without the
// quaternion arithmetic (an identity turn and a unit scale change no bit of it).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 scaled = plainScale_ ? local : Vector3::Scale(localScale_, local);
    // Scale, then turn, then shift: with position x = 1, scale 2 and no turn, a local x of 3
    // becomes 7 in the parent's space.
    Vector3 p = localPosition_ + (plainRotation_ ? scaled : localRotation_ * scaled);
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The same steps in reverse, outermost parent first: 7 - 1 = 6, and 6 / 2 = 3.
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Vector3 r = plainRotation_ ? p - localPosition_ : Quaternion::Inverse(localRotation_) * (p - localPosition_);
    if (plainScale_) return r;
    return {SafeDivide(r.x, localScale_.x), SafeDivide(r.y, localScale_.y), SafeDivide(r.z, localScale_.z)};
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Must come before any link changes: a loop would keep root() and the world getters from ever
    // ending.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Transform::SetParent: " + gameObject()->name + " cannot become a child of its own child");
        return;
    }
    // A destroyed object is freed at the end of the frame; a child hung under it would keep a freed parent.
    if (newParent != nullptr && !newParent->alive()) {
        Log::Error("Transform::SetParent: " + gameObject()->name + " cannot become a child of the destroyed " +
                   newParent->gameObject()->name);
        return;
    }
    // Read while the old parent is still linked, since all three values depend on it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Needed even when the local values are kept, because the same local pose under another parent
    // is another world pose.
    Moved();
    Engine& engine = Engine::Current();
    // Only attaching asks for a change of scene; detaching does not.
    if (parent_ != nullptr) engine.MoveToScene(gameObject(), parent_->gameObject()->scene());
    engine.RefreshHierarchy(gameObject());
}

void Transform::Moved() {
    if (movedListed_) return;
    Engine& engine = Engine::Current();
    // Returning before the flag is set lets a later move be listed once tracking is on.
    if (!engine.tracksMoves_) return;
    movedListed_ = true;
    engine.movedTransforms_.emplace_back(this);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (!child->alive() || child->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // For "a/b", a child named a without a b below it does not end the search; the next
        // sibling named a is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1 gives
    // B, A, C, and 3 becomes 2, the end. SetAsLastSibling relies on this when it passes the full
    // child count.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ != nullptr ? parent_->childCount() : 0); }

}  // namespace lodestar
