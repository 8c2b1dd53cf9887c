/*
 * Drives a trigger volume that shows control tips to the player's character. Entry may add an item
 * to the inventory, each stay callback works out which tips should be visible, and exit hides
 * both. The choice depends on the HUD's control scheme, the jetpack toggle and whether the
 * tutorial's control question is open.
 */
#include "ui/UIToolTip.h"

#include "game/LevelManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Tutorial.h"

#include <optional>

namespace lodestar {

namespace {

bool JetpackLatched() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    // Any missing link on the way to the input counts as not latched.
    if (player == nullptr || !player->controller || !player->controller->characterInput) return false;
    return player->controller->characterInput->jetpackToggleOn();
}

bool ControlsQuestionOpen() {
    UIManager_Tutorial* tutorial = Singleton<UIManager_Tutorial>::Instance();
    return tutorial != nullptr && tutorial->tutControlsPopup && tutorial->tutControlsPopup->activeSelf();
}

}  // namespace

void UIToolTip::SetTip(const Ref<GameObject>& tip, bool shown) {
    if (!tip) return;
    // OnTriggerStay asks for the same tip repeatedly, so only the change from hidden to shown is
    // logged.
    if (shown && !tip->activeSelf()) Log::Info("Tool tip shown: " + tip->name);
    tip->SetActive(shown);
}

void UIToolTip::Start() {
    SetTip(toolTip, false);
    SetTip(tapToolTip, false);
    LevelManager* levels = LevelManager::lm.get();
    if (levels == nullptr || !levels->tutorialLevel) Destroy(gameObject());
}

void UIToolTip::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || giveItem == InventoryItem_Enum::_NUM_ITEMS) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr && player->inventory) player->inventory->AddItem(giveItem);
}

void UIToolTip::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (jetpackToggleSpecific && !JetpackLatched()) return;
    // Worked out whole before anything changes, so a tip that stays up is not hidden and shown again.
    std::optional<bool> joystickTip;
    // An empty optional means "leave this tip as it is", which differs from false, meaning "hide
    // it".
    std::optional<bool> tapTip;
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    // Tap controls without a tap tip fall through to the joystick tip. With neither tip available
    // both optionals stay empty.
    if (hud != nullptr && hud->tapControls && tapToolTip) {
        tapTip = true;
        joystickTip = false;
    } else if (toolTip) {
        joystickTip = true;
        tapTip = false;
    }
    // Overrides the choice above: with tap controls on, joystickTip goes from false to true before
    // either object is touched. A tip that is not set is skipped by SetTip.
    if (showBoth || (showBothControlsStartup && ControlsQuestionOpen())) joystickTip = tapTip = true;
    if (joystickTip) SetTip(toolTip, *joystickTip);
    if (tapTip) SetTip(tapToolTip, *tapTip);
}

void UIToolTip::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    SetTip(toolTip, false);
    SetTip(tapToolTip, false);
}

}  // namespace lodestar
