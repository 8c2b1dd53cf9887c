/*
 * Clears the jump flags that the controller's vertical step reads, and offers a debug key that
 * kills the player.
 */
#include "movement/RaycastCharacterInput.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

namespace lodestar {

void RaycastCharacterInput::CancelJump() {
    SetJumpButtonDown(false);
    SetJumpButtonHeld(false);
}

void RaycastCharacterInput::DieWhileDebugKeyHeld() {
    // Needs both the R key and the debugKeys setting, which counts as off when it has not been
    // stored.
    if (!Input::GetKey(KeyCode::R) || !Settings::GetBool("debugKeys", false)) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !player->controller) return;
    if (auto* health = player->controller->GetComponent<SimpleHealth>()) health->Die(true);
}

}  // namespace lodestar
