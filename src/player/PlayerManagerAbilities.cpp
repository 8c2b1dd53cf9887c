/*
 * Switches the player's abilities on and reports the changes. Jump, jetpack and laser only reveal
 * touch buttons, and an open pop-up blocks that. Running shoes and double jump write straight to
 * the controller, while god mode and infinite fuel are flags on the hub. The toggles announce
 * themselves through PlayerFloatingText.
 */
#include "player/PlayerManager.h"

#include "mine/MineManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"
#include "platform/services/FloatingText.h"
#include "platform/services/Localization.h"
#include "platform/ui/TouchButton.h"
#include "ui/UIManager_PopUp.h"

namespace lodestar {

namespace {

// Without a pop-up manager nothing can be showing, so buttons may appear.
bool PopUpShowing() {
    UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance();
    return popUp != nullptr && popUp->popupShowing;
}

// Switches an ability button on, unless a message is open: closing it brings the owned ones back.
bool ShowAbilityButton(const Ref<TouchButton>& button) {
    // False means only that a pop-up blocked the switch; an unset button still returns true.
    if (PopUpShowing()) return false;
    if (button) {
        button->SetActivated(true);
        button->SetVisible(true);
    }
    return true;
}

std::string OnOff(bool on) { return Localization::Get(on ? "Game/ON" : "Game/OFF"); }

}  // namespace

void PlayerManager::ActivateJump() {
    if (ShowAbilityButton(JumpButton)) Log::Info("Jump ENABLED");
}

void PlayerManager::ActivateJetpack() {
    if (ShowAbilityButton(JetpackButton)) Log::Info("Jetpack ENABLED");
}

void PlayerManager::ActivateMiningLaser() { ShowAbilityButton(MiningLaserButton); }

void PlayerManager::ActivateDoubleJump() {
    if (controller) controller->jump.canDoubleJump = true;
    Log::Info("Double Jump ENABLED");
}

void PlayerManager::ActivateRunningShoes() {
    if (!controller) return;
    // A reference, so the flip lands in the controller and the messages below read the new value.
    bool& alwaysRun = controller->movement.alwaysRun;
    alwaysRun = !alwaysRun;
    PlayerFloatingText(Localization::Get("Store/RUNNING SHOES") + " " + OnOff(alwaysRun));
    Log::Info(alwaysRun ? "Running Shoes ON" : "Running Shoes OFF");
}

bool PlayerManager::RunningShoesActive() const { return controller && controller->movement.alwaysRun; }

void PlayerManager::ActivateGodMode() {
    godModeActive = !godModeActive;
    PlayerFloatingText(Localization::Get("Store/GOD MODE") + " " + OnOff(godModeActive));
    Log::Info(godModeActive ? "God Mode ON" : "God Mode OFF");
}

void PlayerManager::ActivateInfFuel() {
    infFuelActive = !infFuelActive;
    PlayerFloatingText(Localization::Get("Store/INFINITE FUEL") + " " + OnOff(infFuelActive));
    Log::Info(infFuelActive ? "Inf Fuel ON" : "Inf Fuel OFF");
}

void PlayerManager::ActivateRunningShoesForced() {
    if (!controller) return;
    // Read before being overwritten. There is one slot for it, so each forced start needs its
    // matching end before the next.
    prevRunningShoeState = controller->movement.alwaysRun;
    controller->movement.alwaysRun = true;
}

// Writes back the remembered state, discarding any toggle made meanwhile: shoes off before the
// drink end up off.
void PlayerManager::DeactivateRunningShoesForced() {
    if (controller) controller->movement.alwaysRun = prevRunningShoeState;
}

// With no mine or no display set on it, the text is silently dropped.
void PlayerManager::PlayerFloatingText(const std::string& message) {
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->floatingText) mine->floatingText->PushText(message);
}

}  // namespace lodestar
