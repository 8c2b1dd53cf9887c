/*
 * Applies gravity, layer and time settings once at start; they are global, so they act on the
 * whole scene.
 */
#include "movement/SetUpPhysics.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace lodestar {

void SetUpPhysics::Start() {
    Physics::SetGravity(Vector3(0.0f, gravity, 0.0f));
    for (int32_t layer : ignoreColliderLayers) {
        // With the default list {2}, the next call stops layer 2 from colliding with itself.
        Physics::IgnoreLayerCollision(layer, 0);
        Physics::IgnoreLayerCollision(layer, 2);
        // The other three layer numbers come from the character.
        if (character) {
            Physics::IgnoreLayerCollision(layer, character->backgroundLayer);
            Physics::IgnoreLayerCollision(layer, character->passThroughLayer);
            Physics::IgnoreLayerCollision(layer, character->climableLayer);
        }
    }
    Time::SetTimeScale(timeScale);
}

}  // namespace lodestar
