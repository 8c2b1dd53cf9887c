#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class b2Body;
class b2Joint;
class b2World;

namespace lodestar {

class PhysicsWorld;
class Rigidbody;

// Base of the joints: ties the Rigidbody on this object to connectedBody, or to the world when none was
// given. The joint exists in the simulation while it is enabled and both bodies are there; it comes back by
// itself when a body that was switched off returns.
class Joint : public Component {
public:
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's local space.
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // In the connected body's local space, or in world space without one.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    // On: connectedAnchor is set from anchor whenever the joint is made, so the bodies stay as placed.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The Box2D joint between the two bodies, whose anchors are the given world points.
    virtual b2Joint* Build(b2World& world, b2Body* self, b2Body* other, const Vector2& anchorA,
                           const Vector2& anchorB) const = 0;
    // Remakes the joint at the next physics step or query.
    void Changed();

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    bool connected_ = false;  // a body was given: once it is gone the joint waits, it does not hold to the world
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool changed_ = false;
    bool warnedNoBody_ = false;
};

}  // namespace lodestar
