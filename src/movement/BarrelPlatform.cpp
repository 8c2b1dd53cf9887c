/*
 * Copies the barrel body's velocity into the platform on each update and gives riders the
 * platform's own transform as parent.
 */
#include "movement/BarrelPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

void BarrelPlatform::Update() {
    if (barrel) SetVelocity(barrel->velocity());
}

Transform* BarrelPlatform::ParentOnStand(RaycastCharacterController&) { return myTransform(); }

}  // namespace lodestar
