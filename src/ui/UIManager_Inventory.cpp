#include "ui/UIManager_Inventory.h"

#include "platform/audio/SoundManager.h"

namespace lodestar {

namespace {

// Items are used through the inventory's Use, which places them in the mine; the inventory has no
// Use yet, so every use is refused the way a refused use sounds.
void Refuse() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Negative");
}

}  // namespace

void UIManager_Inventory::UseLadder() { Refuse(); }

void UIManager_Inventory::UseSupport() { Refuse(); }

}  // namespace lodestar
