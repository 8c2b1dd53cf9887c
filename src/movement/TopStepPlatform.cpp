/*
 * Refreshes actAsGround, which overrideX reads inverted, each time a character asks what to ride
 * on.
 */
#include "movement/TopStepPlatform.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"

namespace lodestar {

Transform* TopStepPlatform::ParentOnStand(RaycastCharacterController& character) {
    actAsGround = !character.StartedClimbing() && !(character.characterInput->y() < 0.0f);
    return transform();
}

}  // namespace lodestar
