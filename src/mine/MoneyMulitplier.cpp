/*
 * Shows or hides a credit multiplier label according to whether the player owns the credit
 * doubler.
 */
#include "mine/MoneyMulitplier.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

namespace lodestar {

void MoneyMulitplier::Awake() {
    if (!multiplierText) Log::Error("Missing multiplierText on MoneyMulitplier");
}

// A missing player or inventory counts as not owning it. The label is switched both ways, so
// calling again after a change of inventory brings it up to date.
void MoneyMulitplier::ShowMultiplierGUI() {
    if (!multiplierText) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    bool doubled = player != nullptr && player->inventory && player->inventory->Own(InventoryItem_Enum::CreditDoubler);
    if (doubled) multiplierText->text = "2";
    multiplierText->gameObject()->SetActive(doubled);
}

}  // namespace lodestar
