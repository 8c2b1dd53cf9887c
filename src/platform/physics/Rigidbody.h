#pragma once

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <optional>

class b2Body;

namespace lodestar {

class PhysicsWorld;

// A simulated body in the x-y plane. Dynamic bodies move under gravity, forces and contacts and write their
// pose back to the transform after every physics step (z and any tilt out of the plane are kept). Kinematic
// bodies follow their transform and push dynamic ones. Colliders on this object and its children (down to
// the next Rigidbody) are its shape. Moving the transform of a dynamic body teleports it.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Units per second; z is always 0.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about z, in the z component.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Only the z component turns a body in the plane.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition lowered by upwardsModifier (so bodies beside it are lifted too),
    // of explosionForce at the centre falling off linearly to nothing at explosionRadius, measured to the
    // nearest point of the body's colliders. It acts at once, like an impulse, unless told otherwise.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Impulse);
    // Moves the body there in the next physics step: a kinematic body travels (and pushes what is in the
    // way), a dynamic one is placed there.
    void MovePosition(const Vector3& position);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void ApplySettings();
    void ApplyMass();
    void ApplyType();
    // Rotational inertia about the centre of mass.
    float CentralInertia() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    // Values set before the body exists.
    Vector3 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    Vector2 pendingForce_;
    float pendingTorque_ = 0.0f;
    std::optional<Vector3> pendingMove_;
    bool moving_ = false;  // a kinematic MovePosition is under way this step
    // The pose last exchanged with the transform: a different transform pose means the game moved it.
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    Vector2 syncedBodyPosition_;
    float syncedAngle_ = 0.0f;
    // The transform's rotation when the body took its angle from it: later turns in the plane are put
    // on top of it whole, so rounding does not pile up step after step.
    Quaternion baseRotation_;
    float baseAngle_ = 0.0f;
};

}  // namespace lodestar
