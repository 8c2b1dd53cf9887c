/*
 * Stores joint settings and registers the joint with the physics world while enabled. Setters only
 * record values and flag the change.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // Remembered separately, so a body that has since gone differs from none given.
    connected_ = body != nullptr;
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Changed();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    Changed();
}

void Joint::OnEnable() { PhysicsWorld::Instance().AddJoint(this); }

void Joint::OnDisable() {
    if (world_ != nullptr) world_->RemoveJoint(this);
}

void Joint::Changed() {
    // Set even outside a world, where there is nothing to notify.
    changed_ = true;
    if (world_ != nullptr) world_->JointChanged();
}

}  // namespace lodestar
