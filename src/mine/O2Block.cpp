/*
 * Entering fills the O2 tank to its current size and updates the bar's colour. The playerInside
 * flag, set on entry and cleared on exit, makes repeated enter events within one visit do nothing.
 * The save button is tied to the same two events.
 */
#include "mine/O2Block.h"

#include "game/SaveAddress.h"
#include "platform/physics/Collider.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

void O2Block::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || playerInside) return;
    playerInside = true;
    // The tutorial and challenge levels are never saved.
    if (SaveAddress::PlayedWorld())
        if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowSaveButton();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (PlayerO2Tank* tank = player != nullptr ? player->o2Tank.get() : nullptr) {
        tank->O2Remaining = tank->currO2TankSize;
        tank->SetO2BarColor();
        tank->shownPopup25 = false;
    }
    PlaySfx("O2Refill");
}

void O2Block::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (SaveAddress::PlayedWorld())
        if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideSaveButton();
    // Cleared even when no save button was shown, so the next entry refills again.
    playerInside = false;
}

}  // namespace lodestar
