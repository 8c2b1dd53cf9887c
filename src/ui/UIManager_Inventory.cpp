/*
 * Keeps the inventory bar's labels in step with what the player holds and turns button presses
 * into item use. Most item buttons go through UseAndSound, which calls PlayerInventory::Use at the
 * character's cell, plays a sound for the outcome and redraws the labels; the bridge and elevator
 * buttons judge their sound by the count left instead. The bar has two positions and Slide swaps
 * them, so inventoryShown has to change with each slide. Windows hide and show the bar in nested
 * pairs, counted by hideDepth_, and only the outermost pair moves it.
 */
#include "ui/UIManager_Inventory.h"

#include "movement/CharacterState.h"
#include "movement/DirectionChecker.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlaySfx.h"
#include "player/SimpleHealth.h"

#include <string>

namespace lodestar {

namespace {

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

// Clears the key so that no word set by ShowWord is left to be looked up in place of the number.
void ShowCount(const Ref<Text>& label, int32_t count) {
    if (!label) return;
    label->key.clear();
    label->text = std::to_string(count);
}

// A localised word, looked up when drawn so it follows a language switch.
void ShowWord(const Ref<Text>& label, const char* key) {
    if (label) label->key = key;
}

// A null group means that this outcome is silent.
void Sound(const char* group) {
    if (group != nullptr) PlaySfx(group);
}

}  // namespace

void UIManager_Inventory::Start() {
    inventoryShowPrev = true;
    UpdateUI();
}

void UIManager_Inventory::LateUpdate() {
    // Clears the selection of the whole event system every frame, not just that of the bar's own
    // buttons.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void UIManager_Inventory::UpdateUI() {
    PlayerManager* player = Player();
    // Without a player or an inventory the labels keep what they last showed.
    if (player == nullptr || !player->inventory) return;
    const PlayerInventory& inventory = *player->inventory;
    auto count = [&inventory](InventoryItem_Enum item) { return inventory.GetItemCount(item); };
    using Item = InventoryItem_Enum;
    ShowCount(ladderCountText, count(Item::Ladder));
    ShowCount(supportCountText, count(Item::Support));
    ShowCount(bridgeCountText, count(Item::Bridge));
    ShowCount(elevatorCountText, count(Item::Elevator));
    ShowCount(explosiveTipCountText, count(Item::ExplosiveTip));
    ShowCount(pBotCountText, count(Item::ProspectorBot));
    ShowCount(dynamiteCountText, count(Item::Dynamite));
    ShowCount(teleporterCountText, count(Item::Teleporter));
    ShowCount(o2RefillCountText, count(Item::O2Refill));
    ShowCount(fuelRefillCountText, count(Item::FuelRefill));
    ShowCount(o2StationCountText, count(Item::O2Station));
    ShowCount(fuelStationCountText, count(Item::FuelStation));
    ShowCount(storeCountText, count(Item::Store));
    ShowCount(parachuteCountText, count(Item::Parachute));
    ShowCount(helmetSpikeCountText, count(Item::HelmetSpike));
    ShowCount(energyDrinkCountText, count(Item::EnergyDrink));
    // Radar and saw show a number despite their fields' names; the four labels after them show
    // words.
    ShowCount(artifactRadarActiveText, count(Item::ArtifactRadar));
    ShowCount(sawActiveText, count(Item::Saw));
    ShowWord(runningShoeActiveText, player->RunningShoesActive() ? "Game/ON" : "Game/OFF");
    ShowWord(floppyDiskActiveText, inventory.Own(Item::FloppyDisk) ? "Game/YES" : "Game/NO");
    ShowWord(godModeActiveText, player->godModeActive ? "Game/ON" : "Game/OFF");
    ShowWord(infFuelActiveText, player->infFuelActive ? "Game/ON" : "Game/OFF");
}

// ---- Sliding ---------------------------------------------------------------------------------------

void UIManager_Inventory::Slide() {
    // Mirrors the height about 3 and sets x to 0: from -40 it goes to 46, and from 46 back to -40.
    // It does not know which position is the shown one, so a single extra call would leave
    // inventoryShown reversed.
    if (inventoryBkg) inventoryBkg->anchoredPosition = Vector2(0.0f, 6.0f - inventoryBkg->anchoredPosition.y);
}

void UIManager_Inventory::ShowHideInventory() {
    Slide();
    inventoryShown = !inventoryShown;
}

// For example, the map takes the depth to 1, records the state and slides the bar away; a panel
// over it only takes the depth to 2. Closing the panel leaves 1, and closing the map reaches 0 and
// restores the bar.
void UIManager_Inventory::HideInventoryFromShop() {
    // A window over another (the daily-reward panel over the map) must not take the bar's state from
    // the first window, which had already put it away.
    if (hideDepth_++ > 0) return;
    // Recorded before the early return, so a bar the player had put away is remembered as such and
    // stays away.
    inventoryShowPrev = inventoryShown;
    if (!inventoryShown) return;
    Slide();
    inventoryShown = false;
}

void UIManager_Inventory::ShowInventoryFromShop() {
    // A show with no hide to match is ignored, and testing for 0 first keeps the depth from going
    // negative.
    if (hideDepth_ == 0 || --hideDepth_ > 0) return;
    if (!inventoryShowPrev) return;
    Slide();
    inventoryShown = true;
}

// ---- Use handlers ----------------------------------------------------------------------------------

void UIManager_Inventory::UseAndSound(InventoryItem_Enum item, const char* refused, const char* done) {
    PlayerManager* player = Player();
    if (player == nullptr || !player->inventory) return;
    const bool used = player->inventory->Use(item, player->GetPlayerTileIndex());
    Sound(used ? done : refused);
    // Runs after a refusal too, so the labels match the inventory either way.
    UpdateUI();
}

// A used ladder gets no sound from the bar; only a refusal does.
void UIManager_Inventory::UseLadder() { UseAndSound(InventoryItem_Enum::Ladder, "Negative", nullptr); }
void UIManager_Inventory::UseSupport() { UseAndSound(InventoryItem_Enum::Support, "Negative", nullptr); }

void UIManager_Inventory::UseBridge() {
    PlayerManager* player = Player();
    if (player == nullptr || !player->inventory) return;
    // A local cell, shifted by the facing direction; without a controller or direction checker it
    // stays the character's own.
    TileIndex cell = player->GetPlayerTileIndex();
    if (player->controller && player->controller->directionChecker)
        cell.column += player->controller->directionChecker->CurrentDirection();
    // Switching the mode reports false, so the sound goes by what is still held.
    player->inventory->Use(InventoryItem_Enum::Bridge, cell);
    if (player->inventory->GetItemCount(InventoryItem_Enum::Bridge) < 1) PlaySfx("Negative");
    UpdateUI();
}

void UIManager_Inventory::UseElevator() {
    PlayerManager* player = Player();
    if (player == nullptr || !player->inventory) return;
    player->inventory->Use(InventoryItem_Enum::Elevator, player->GetPlayerTileIndex());
    // Goes by the count still held, as for the bridge, and not by what Use returns: with none left
    // after the call, the refusal sound plays.
    if (player->inventory->GetItemCount(InventoryItem_Enum::Elevator) < 1) PlaySfx("Negative");
    UpdateUI();
}

void UIManager_Inventory::UseExplosiveTip() { UseAndSound(InventoryItem_Enum::ExplosiveTip, "Negative", nullptr); }
void UIManager_Inventory::UseProspectorBot() { UseAndSound(InventoryItem_Enum::ProspectorBot, "Negative", nullptr); }
void UIManager_Inventory::UseDynamite() { UseAndSound(InventoryItem_Enum::Dynamite, "Negative", nullptr); }
void UIManager_Inventory::UseTeleporter() { UseAndSound(InventoryItem_Enum::Teleporter, "Negative", nullptr); }
void UIManager_Inventory::UseRunningShoes() { UseAndSound(InventoryItem_Enum::RunningShoes, "Negative", nullptr); }
void UIManager_Inventory::UseArtifactRadar() { UseAndSound(InventoryItem_Enum::ArtifactRadar, "Negative", "Radar"); }
// Neither outcome of a refill gets a sound from the bar.
void UIManager_Inventory::UseO2Refill() { UseAndSound(InventoryItem_Enum::O2Refill, nullptr, nullptr); }
void UIManager_Inventory::UseFuelRefill() { UseAndSound(InventoryItem_Enum::FuelRefill, nullptr, nullptr); }
void UIManager_Inventory::UseO2Station() { UseAndSound(InventoryItem_Enum::O2Station, "Negative", "Build"); }
void UIManager_Inventory::UseFuelStation() { UseAndSound(InventoryItem_Enum::FuelStation, "Negative", "Build"); }
void UIManager_Inventory::UseStore() { UseAndSound(InventoryItem_Enum::Store, "Negative", "Build"); }
void UIManager_Inventory::UseFloppyDisk() { UseAndSound(InventoryItem_Enum::FloppyDisk, "Negative", "Unlock"); }
void UIManager_Inventory::UseSaw() { UseAndSound(InventoryItem_Enum::Saw, "Negative", nullptr); }
void UIManager_Inventory::UseEnergyDrink() { UseAndSound(InventoryItem_Enum::EnergyDrink, "Negative", nullptr); }
void UIManager_Inventory::UseGodMode() { UseAndSound(InventoryItem_Enum::GodMode, "Negative", nullptr); }
void UIManager_Inventory::UseInfFuel() { UseAndSound(InventoryItem_Enum::InfiniteFuel, "Negative", nullptr); }

void UIManager_Inventory::UseSuicide() {
    PlayerManager* player = Player();
    // Ends here for a character already dead, so one death is not counted twice, and in god mode.
    if (player == nullptr || player->playerDead || player->godModeActive) return;
    Log::Info("Player killed by suicide!");
    PlayerStatistics::Add(player->playerStats.totalSuicideDeaths, 1);
    PlaySfx("SuicideDeath");
    RaycastCharacterController* controller = player->controller.get();
    // Health is looked up on the controller's object, so without a controller there is none to
    // find.
    SimpleHealth* health = controller != nullptr ? controller->GetComponent<SimpleHealth>() : nullptr;
    if (health == nullptr) return;
    // In the air the body drops at once; on the ground the death clip plays first.
    const CharacterState state = controller->State();
    // True for the four off-the-ground states, false for every other state.
    const bool inAir = state == CharacterState::AIRBORNE || state == CharacterState::FALLING ||
                       state == CharacterState::FALLING_PARACHUTE || state == CharacterState::JETPACK;
    health->Die(inAir);
}

}  // namespace lodestar
