/*
 * Subscribes to the controller's movement and mining state events and writes one log line for
 * each, with the new state first and the previous one in brackets.
 */
#include "player/AnimationLogger.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"

#include <string>

namespace lodestar {

void AnimationLogger::Start() {
    // A controller already assigned is kept; with none on this object either, nothing is logged.
    if (!controller) controller = GetComponent<RaycastCharacterController>();
    if (!controller) return;
    controller->CharacterAnimationEvent.Subscribe(*this, [](CharacterState state, CharacterState previous) {
        Log::Info(std::string(CharacterStateName(state)) + "(" + CharacterStateName(previous) + ")");
    });
    controller->CharacterMineAnimationEvent.Subscribe(*this, [](CharacterMineState state, CharacterMineState previous) {
        Log::Info(std::string("MINE: ") + CharacterMineStateName(state) + "(" + CharacterMineStateName(previous) + ")");
    });
}

}  // namespace lodestar
