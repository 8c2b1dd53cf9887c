#pragma once

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Space.h"
#include "platform/core/Vector3.h"

#include <string_view>
#include <vector>

namespace lodestar {

// Position, rotation and scale of an object relative to its parent.
class Transform : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // World scale, ignoring the skew that rotated non-uniform parents would add.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Rotation only, no scale.
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

    // In own axes (Self, rotation only) or world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Translate(float x, float y, float z, Space space = Space::Self) { Translate(Vector3(x, y, z), space); }
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise; refuses to make a loop.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    friend class GameObject;
    friend class Engine;

    // Lists this transform with the engine's moved transforms, once until they are taken.
    void Moved();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool movedListed_ = false;
    // The local rotation is the identity, the local scale one.
    bool plainRotation_ = true;
    bool plainScale_ = true;
};

}  // namespace lodestar
