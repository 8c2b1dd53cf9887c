/*
 * Shows the launch button when a collider tagged Player enters and hides it when one leaves;
 * without a heads-up display both do nothing.
 */
#include "mine/RocketBlock.h"

#include "platform/physics/Collider.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

void RocketBlock::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowLaunchButton();
}

void RocketBlock::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideLaunchButton();
}

}  // namespace lodestar
