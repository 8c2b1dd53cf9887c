/*
 * Holds a body's settings and motion and passes them to its Box2D body. The setters store their
 * value first, then apply it if the body exists, so they work before the world has made one.
 * Velocities, forces and torques given that early gather in the pending fields instead. Whatever
 * may make Box2D recompute mass ends in ApplyMass, which puts mass_ back.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cfloat>

namespace lodestar {

namespace {
// Box2D needs a positive mass; lighter than this is taken as this.
constexpr float kLightest = 1e-7f;
}  // namespace

void Rigidbody::OnEnable() { PhysicsWorld::Instance().AddRigidbody(this); }

// Goes through world_ and not Instance(), which adds a world when the engine has none, so
// disabling does not create one.
void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->RemoveRigidbody(this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kLightest);
    ApplyMass();
}

void Rigidbody::SetDrag(float drag) {
    // Negative damping would speed the body up instead of slowing it.
    drag_ = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
    // A sleeping body is not integrated, so without this it would hang in the air after gravity is
    // turned on.
    if (body_ != nullptr) body_->SetAwake(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not reach ApplyType, which wakes the body and stops a
    // kinematic one.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    ApplyType();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (body_ == nullptr) return;
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetGravityScale(useGravity_ ? 1.0f : 0.0f);
    // Box2D recomputes the mass when this flag changes.
    body_->SetFixedRotation(constraints_ == RigidbodyConstraints::FreezeRotation);
    // Has to come after the flag above, whose recomputed mass comes from collider densities and
    // not from mass_.
    ApplyMass();
}

void Rigidbody::ApplyType() {
    if (body_ == nullptr) return;
    body_->SetType(isKinematic_ ? b2_kinematicBody : b2_dynamicBody);
    // A kinematic body goes where its transform goes, not where a leftover velocity takes it.
    if (isKinematic_) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0.0f);
    }
    // Runs after SetType because ApplyMass looks at the body's type and leaves all but dynamic
    // ones alone.
    ApplyMass();
    body_->SetAwake(true);
}

void Rigidbody::ApplyMass() {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
    // The colliders give the centre of mass and the inertia; mass_ gives the weight.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    bool solid = false;
    for (const b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) solid |= f->GetDensity() > 0.0f;
    if (solid && data.mass > 0.0f) {
        // Inertia grows in proportion to mass: if the colliders add up to mass 4 and inertia 2, a
        // mass_ of 2 gives inertia 1.
        data.I *= mass_ / data.mass;
    } else {
        // Without a collider of positive density the body is a point mass at its origin, and with
        // zero inertia torques do not turn it.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

float Rigidbody::CentralInertia() const {
    if (body_ == nullptr) return 0.0f;
    const b2Vec2 c = body_->GetLocalCenter();
    // Box2D reports inertia about the body's origin, so the parallel axis term comes off: inertia
    // 5, mass 2 and a centre 1 unit away leave 3.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vector3 Rigidbody::velocity() const {
    if (body_ == nullptr) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y, 0.0f};
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (body_ == nullptr) {
        pendingVelocity_ = {velocity.x, velocity.y, 0.0f};
        return;
    }
    // A kinematic body's velocity is left alone, since it follows its transform.
    if (!isKinematic_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Vector3 Rigidbody::angularVelocity() const {
    return {0.0f, 0.0f, body_ != nullptr ? body_->GetAngularVelocity() : pendingAngularVelocity_};
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (body_ == nullptr) {
        pendingAngularVelocity_ = angularVelocity.z;
        return;
    }
    if (!isKinematic_) body_->SetAngularVelocity(angularVelocity.z);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    const b2Vec2 f(force.x, force.y);
    if (body_ == nullptr) {
        // Kept until the body exists (an object still being built).
        const Vector2 v(force.x, force.y);
        // Forces wait for a time step, but impulses and velocity changes can become velocity at
        // once: an impulse of 6 on mass 2 adds 3.
        switch (mode) {
            case ForceMode::Force: pendingForce_ += v; break;
            case ForceMode::Acceleration: pendingForce_ += v * mass_; break;
            case ForceMode::Impulse: pendingVelocity_ += Vector3(v) / mass_; break;
            case ForceMode::VelocityChange: pendingVelocity_ += Vector3(v); break;
        }
        return;
    }
    // Box2D divides by mass, so the modes that ignore mass multiply by it first. AddTorque does
    // the same with inertia.
    const float mass = body_->GetMass();
    switch (mode) {
        case ForceMode::Force: body_->ApplyForceToCenter(f, true); break;
        case ForceMode::Acceleration: body_->ApplyForceToCenter(mass * f, true); break;
        case ForceMode::Impulse: body_->ApplyLinearImpulseToCenter(f, true); break;
        case ForceMode::VelocityChange: body_->ApplyLinearImpulseToCenter(mass * f, true); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    if (body_ == nullptr) {
        // Without a body there is no inertia yet: an impulse waits as a torque for the first step.
        if (mode == ForceMode::VelocityChange)
            pendingAngularVelocity_ += torque.z;
        else
            pendingTorque_ += torque.z;
        return;
    }
    const float inertia = CentralInertia();
    switch (mode) {
        case ForceMode::Force: body_->ApplyTorque(torque.z, true); break;
        case ForceMode::Acceleration: body_->ApplyTorque(inertia * torque.z, true); break;
        case ForceMode::Impulse: body_->ApplyAngularImpulse(torque.z, true); break;
        case ForceMode::VelocityChange: body_->ApplyAngularImpulse(inertia * torque.z, true); break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Written as a negated comparison so that a NaN radius is turned away along with zero and
    // negative ones, before the division below.
    if (body_ == nullptr || isKinematic_ || !(explosionRadius > 0.0f)) return;
    const b2Vec2 centre(explosionPosition.x, explosionPosition.y);
    float distance = FLT_MAX;
    for (const b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext())
        distance = std::min(distance, ShapeGeometry::Of(*f).DistanceTo(centre));
    // A body without colliders is measured to its centre of mass.
    if (body_->GetFixtureList() == nullptr) distance = b2Distance(centre, body_->GetWorldCenter());
    if (distance > explosionRadius) return;
    // Only the direction uses the lowered centre; distance keeps the real one. With a modifier of
    // 1, a body level with the blast is pushed up as well as sideways.
    b2Vec2 away = body_->GetWorldCenter() - b2Vec2(centre.x, centre.y - upwardsModifier);
    // A blast right at the centre of mass has no direction, so it pushes straight up.
    if (away.Normalize() < b2_epsilon) away.Set(0.0f, 1.0f);
    // Force 10 with radius 4 and a nearest point 1 away gives 7.5. A collider containing the
    // centre has distance 0 and takes it all.
    const float strength = explosionForce * (1.0f - distance / explosionRadius);
    AddForce(Vector3(away.x, away.y, 0.0f) * strength, mode);
}

// Only stores the target, so a later call before the step replaces an earlier one.
void Rigidbody::MovePosition(const Vector3& position) { pendingMove_ = position; }

bool Rigidbody::IsSleeping() const { return body_ == nullptr || !body_->IsAwake(); }

void Rigidbody::WakeUp() {
    if (body_ != nullptr) body_->SetAwake(true);
}

}  // namespace lodestar
