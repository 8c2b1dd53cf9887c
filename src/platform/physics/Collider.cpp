#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace lodestar {

namespace {
// Shapes closer than this to the built one keep their fixture, so float noise does not rebuild it.
constexpr float kShapeTolerance = 1e-5f;

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    if (a.kind != b.kind) return false;
    const float turn = std::remainder(a.angle - b.angle, 2.0f * Mathf::PI);
    return std::fabs(a.center.x - b.center.x) < kShapeTolerance &&
           std::fabs(a.center.y - b.center.y) < kShapeTolerance && std::fabs(turn) < kShapeTolerance &&
           std::fabs(a.halfSize.x - b.halfSize.x) < kShapeTolerance &&
           std::fabs(a.halfSize.y - b.halfSize.y) < kShapeTolerance &&
           std::fabs(a.radius - b.radius) < kShapeTolerance;
}
}  // namespace

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb != nullptr && rb->alive() && rb->enabled())
                return rb;
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Instance().AddCollider(this); }

void Collider::OnDisable() {
    if (world_ != nullptr) world_->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) world_->ColliderChanged(this);
}

Rigidbody* Collider::FindAttachment(PhysicsWorld& world) {
    uintptr_t chain = 1;
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        chain = chain * 31 + reinterpret_cast<uintptr_t>(t);
    // The answer is kept apart from rigidbody_ (where the fixture is now): a lookup made before the
    // shape moves must not make the next one answer with the old body.
    if (chain == parentChain_ && attachEpoch_ == world.attachEpoch()) return attachment_;
    parentChain_ = chain;
    attachEpoch_ = world.attachEpoch();
    // The nearest enabled Rigidbody holds the shape; until it has a body, the collider stands on its own.
    Rigidbody* rb = attachedRigidbody();
    attachment_ = rb != nullptr && rb->body_ != nullptr ? rb : nullptr;
    return attachment_;
}

void Collider::SyncShape(PhysicsWorld& world) {
    Rigidbody* rb = FindAttachment(world);
    if (rb != rigidbody_) {
        DestroyFixture();
        rigidbody_ = rb;
    }
    ColliderShape shape;
    if (!WorldShape(shape)) {
        DestroyFixture();
        world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
        return;
    }
    ColliderShape local = shape;
    b2Body* body = nullptr;
    if (rb != nullptr) {
        world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
        body = rb->body_;
        const b2Vec2 c = b2MulT(body->GetTransform(), b2Vec2(shape.center.x, shape.center.y));
        local.center = {c.x, c.y};
        local.angle = std::remainder(shape.angle - body->GetAngle(), 2.0f * Mathf::PI);
    } else {
        // An own static body sits on the shape itself, so a move is a cheap teleport, never a rebuild.
        const b2Vec2 at(shape.center.x, shape.center.y);
        if (ownBody_ == nullptr) {
            ownBody_ = world.CreateStaticBody(shape.center, shape.angle);
        } else if (ownBody_->GetPosition() != at || ownBody_->GetAngle() != shape.angle) {
            world.MoveBody(ownBody_, at, shape.angle);
        }
        body = ownBody_;
        local.center = {};
        local.angle = 0.0f;
    }
    if (fixture_ != nullptr && fixture_->GetBody() == body && fixture_->IsSensor() == isTrigger_ &&
        SameShape(local, builtShape_))
        return;
    DestroyFixture();
    fixture_ = world.CreateFixture(body, local, isTrigger_, this);
    builtShape_ = local;
    if (rb != nullptr) rb->ApplyMass();
}

void Collider::DestroyFixture() {
    if (fixture_ == nullptr) return;
    b2Body* body = fixture_->GetBody();
    world_->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (rigidbody_ != nullptr && rigidbody_->body_ == body) rigidbody_->ApplyMass();
}

void Collider::ReleaseShape(PhysicsWorld& world) {
    DestroyFixture();
    world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    rigidbody_ = nullptr;
    attachEpoch_ = 0;
}

void Collider::CellOf(const b2Fixture& /*fixture*/, int& row, int& column) const {
    row = -1;
    column = -1;
}

void Collider::CollectFixtures(std::vector<b2Fixture*>& out) const {
    if (fixture_ != nullptr) out.push_back(fixture_);
}

void Collider::Refilter(PhysicsWorld& /*world*/) {
    if (fixture_ != nullptr) fixture_->Refilter();
}

}  // namespace lodestar
