/*
 * Keeps the player's credits and item counts, and changes them through shop trades, gifts and the
 * save. A row's position in the table is its item's enum value, which Row and the save loops rely
 * on. Loading fills in the counts first and then switches on what those counts grant, since the
 * abilities are decided by Own. The player and the UI are looked up when needed and tested for
 * null, so the counts work without them.
 */
#include "player/PlayerInventory.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "platform/save/SaveBatch.h"
#include "mine/MineManager.h"
#include "mine/MoneyMulitplier.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Localization.h"
#include "player/PlaySfx.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_PopUp.h"

#include <algorithm>
#include <limits>

namespace lodestar {

namespace {

using E = InventoryItem_Enum;
constexpr ItemType_Enum Eq = ItemType_Enum::Equipment;
constexpr ItemType_Enum One = ItemType_Enum::OneTimeBuy;

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

// Credits and counts stop at the largest int32 instead of wrapping to a debt.
int32_t AddClamped(int32_t value, int32_t amount) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483000 + 1000 gives
    // 2147484000, which is cut to 2147483647.
    int64_t sum = int64_t{value} + amount;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string Name(InventoryItem_Enum item) { return InventoryItem_EnumName(item); }

std::string Remaining(const char* verb, InventoryItem_Enum item, int32_t num) {
    return std::string(verb) + " " + Name(item) + ", " + std::to_string(num) + " Remaining.";
}

// Read quietly: a bare character fixture (the controller's tools) has no LevelManager.
bool InTutorial() {
    LevelManager* levels = LevelManager::lm.get();
    return levels != nullptr && levels->tutorialLevel;
}

}  // namespace

// Rows must stand in enum order, because items are found by position; a row put in the middle
// would shift the ones after it to the wrong item. The first number is the starting count, the
// second the price.
const std::vector<InventoryItem>& PlayerInventory::StartTable() {
    static const std::vector<InventoryItem> table = {
        {"LADDER", 10, 10, Eq, "NumLadders"},
        {"SUPPORT", 5, 10, Eq, "NumSupports"},
        {"BRIDGE", 3, 10, Eq, "NumBridges"},
        {"ELEVATOR", 0, 2000, Eq, "NumElevators"},
        {"EXPLOSIVE TIP", 0, 100, Eq, "NumExplosiveTips"},
        {"PROSPECTOR BOT", 0, 200, Eq, "NumPBots"},
        {"DYNAMITE", 0, 500, Eq, "NumDynamite"},
        {"TELEPORTER", 0, 10000, Eq, "NumTeleporters"},
        {"PARACHUTE", 0, 700, Eq, "NumParachutes"},
        {"HELMET SPIKE", 0, 700, Eq, "NumHelmetSpikes"},
        {"O2 REFILL", 0, 1000, Eq, "NumO2Refills"},
        {"FUEL REFILL", 0, 1000, Eq, "NumFuelRefills"},
        {"O2 STATION", 0, 50000, Eq, "NumO2Stations"},
        {"FUEL STATION", 0, 50000, Eq, "NumFuelStations"},
        {"STORE", 0, 100000, Eq, "NumStores"},
        {"ENERGY DRINK", 0, 1000, Eq, "NumEnergyDrinks"},
        {"PLACEHOLDER0", 1, 0, Eq, "NumPlaceholder0"},
        {"SAW", 0, 500, Eq, "NumSaw"},
        {"RUNNING SHOES", 0, 25000, One, "OwnRunningShoes"},
        {"JET PACK", 0, 20000, One, "OwnJetPack"},
        {"STONE PICKAXE", 0, 50000, One, "OwnStonePickaxe"},
        {"ZIRCONIA PICKAXE", 0, 100000, One, "OwnZirconiaPickaxe"},
        // Stackable, although it stands among the one-time rows.
        {"ARTIFACT RADAR", 0, 75000, Eq, "NumArtifactRadar"},
        {"FLOPPY DISK", 0, 50000, One, "OwnFloppyDisk"},
        {"JUMP", 0, 25000, One, "OwnJump"},
        {"DOUBLE JUMP", 0, 50000, One, "OwnDoubleJump"},
        {"MINING LASER", 0, 500000, One, "OwnMiningLaser"},
        {"MINING LASER CHARGE", 0, 100000, One, "OwnMiningLaserCharge"},
        {"CREDIT DOUBLER", 0, 0, One, "OwnCreditDoubler"},
        {"GOD MODE", 0, 0, One, "OwnGodMode"},
        {"INFINITE FUEL", 0, 0, One, "OwnInfiniteFuel"},
        {"ROBOT SKIN", 0, 0, One, "OwnRobotSkin"},
        {"PIRATE SKIN", 0, 0, One, "OwnPirateSkin"},
        {"NINJA SKIN", 0, 0, One, "OwnNinjaSkin"},
        {"ZOMBIE SKIN", 0, 0, One, "OwnZombieSkin"},
        {"ALIEN SKIN", 0, 0, One, "OwnAlienSkin"},
        {"INFINITE CREDITS", 0, 0, One, "OwnInfiniteCredits"},
    };
    return table;
}

// The table is copied, so counts changed in play do not touch the shared start table.
PlayerInventory::PlayerInventory() : inventory(StartTable()) {}

int32_t PlayerInventory::GetItemCount(InventoryItem_Enum item) const {
    int32_t num = Row(item).num;
    // Rounds up so that a partly used saw still shows: 6 uses give (6 + 4) / 5 = 2 saws, 5 give 1.
    if (item == E::Saw) return num > 0 ? (num + MAX_SAW_USE - 1) / MAX_SAW_USE : 0;
    return num;
}

bool PlayerInventory::CanSellItem(InventoryItem_Enum item) const {
    // A saw needs a full set of uses: 4 left cannot be sold, 5 can.
    return Row(item).num >= (item == E::Saw ? MAX_SAW_USE : 1);
}

// Checks everything before it changes anything, so a refused purchase leaves credits and counts as
// they were. Infinite credits lift the price check and the payment, but not the limit of one on
// one-time items.
bool PlayerInventory::Buy(InventoryItem_Enum item, bool playSound) {
    InventoryItem& row = Row(item);
    bool free = Own(E::InfiniteCredits);
    bool cashShort = cash < row.price && !free;
    if ((row.itemType == ItemType_Enum::OneTimeBuy && row.num > 0) || cashShort) {
        if (playSound) PlaySfx("Negative");
        Log::Info("Cannot Buy " + Name(item));
        // The credits pop-up answers a lack of cash only, not a second purchase of a one-time
        // item.
        if (cashShort)
            if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance()) popUp->ShowCreditsPopUp();
        return false;
    }
    if (!free) cash -= row.price;
    PlayerManager* player = Player();
    if (player != nullptr) PlayerStatistics::Add(player->playerStats.totalCashSpent, row.price);
    row.num = AddClamped(row.num, 1);
    if (playSound) PlaySfx("StoreBuy");
    Log::Info(Remaining("Bought", item, row.num));

    // Some purchases take effect at once instead of waiting for a use. The remaining items go to
    // ActivateOneTimeItem, which ignores those it has no case for.
    switch (item) {
        case E::HelmetSpike:
            if (player != nullptr) player->EnableHelmetSpike();
            break;
        // One was already added above, so 4 more make the 5 uses of a whole saw.
        case E::Saw: row.num = AddClamped(row.num, MAX_SAW_USE - 1); break;
        case E::StonePickaxe:
        case E::ZirconiaPickaxe:
            if (player != nullptr) player->SetPickaxeMesh();
            break;
        default: ActivateOneTimeItem(item); break;
    }
    return true;
}

// Shared by Buy and Use: god mode and infinite fuel come through here again when the owned item is
// used.
void PlayerInventory::ActivateOneTimeItem(InventoryItem_Enum item) {
    PlayerManager* player = Player();
    switch (item) {
        case E::DoubleJump:
            if (player != nullptr) player->ActivateDoubleJump();
            break;
        case E::CreditDoubler:
            if (MoneyMulitplier* badge = Singleton<MoneyMulitplier>::Instance()) badge->ShowMultiplierGUI();
            break;
        case E::GodMode:
            if (player != nullptr) player->ActivateGodMode();
            break;
        case E::InfiniteFuel:
            if (player != nullptr) player->ActivateInfFuel();
            break;
        default: break;
    }
}

bool PlayerInventory::Sell(InventoryItem_Enum item, bool playSound) {
    InventoryItem& row = Row(item);
    // One-time items are refused however many are owned, and so is an empty row.
    if (row.itemType == ItemType_Enum::OneTimeBuy || row.num < 1) {
        if (playSound) PlaySfx("Negative");
        Log::Info("Cannot Sell " + Name(item));
        return false;
    }
    if (item == E::Saw) {
        // Only whole saws go back to the shop.
        if (row.num < MAX_SAW_USE) return false;
        row.num -= MAX_SAW_USE;
    } else {
        row.num -= 1;
    }
    if (playSound) PlaySfx("StoreSell");
    // Integer division halves the price: a ladder bought for 10 pays 5. With infinite credits the
    // item goes but the cash stays unchanged.
    if (!Own(E::InfiniteCredits)) cash = AddClamped(cash, row.price / 2);
    Log::Info(Remaining("Sold", item, row.num));
    // The spike stays on the character until the last one is sold.
    if (item == E::HelmetSpike && row.num < 1)
        if (PlayerManager* player = Player()) player->DisableHelmetSpike();
    return true;
}

// The cash stops at the int32 limit, while the floating text shows the amount passed in.
void PlayerInventory::AddCredits(int32_t amount) {
    cash = AddClamped(cash, amount);
    PlaySfx("StoreSell");
    if (PlayerManager* player = Player()) player->PlayerFloatingText("+ $" + std::to_string(amount));
}

// True means the credits were taken; an amount equal to the cash succeeds and leaves 0. False
// means nothing was taken, either for lack of cash or because infinite credits are owned.
bool PlayerInventory::RemoveCredits(int32_t amount) {
    if (cash < amount || Own(E::InfiniteCredits)) return false;
    cash -= amount;
    return true;
}

void PlayerInventory::AddItem(InventoryItem_Enum item) {
    InventoryItem& row = Row(item);
    row.num = AddClamped(row.num, 1);
    Log::Info(Remaining("Reclaimed", item, row.num));
    // A returned item can bring its ability back, such as the first helmet spike after the last
    // was used.
    ReapplyOwnedAbilities();
}

// Changes the count and nothing else. A caller that hands out helmet spikes must enable them
// itself, as AddRandomItem does.
void PlayerInventory::AddItemWithCount(InventoryItem_Enum item, int32_t count) {
    Row(item).num = AddClamped(Row(item).num, count);
}

// Has no floor of its own: the caller must know that at least one is left, as Use checks first.
void PlayerInventory::SubtractItem(InventoryItem_Enum item) {
    InventoryItem& row = Row(item);
    row.num -= 1;
    Log::Info(Remaining("Used", item, row.num));
}

void PlayerInventory::AddRandomItem(int32_t min, int32_t max) {
    PlaySfx("PickupOre");
    // Ladder to Store: never the energy drink or a later row.
    auto item = static_cast<InventoryItem_Enum>(Random::Range(0, 15));
    // The upper end is excluded: min 1 and max 4 give 1, 2 or 3.
    int32_t count = Random::Range(min, max);
    AddItemWithCount(item, count);
    PlayerManager* player = Player();
    if (item == E::HelmetSpike && player != nullptr) player->EnableHelmetSpike();
    if (player != nullptr)
        player->PlayerFloatingText("+" + std::to_string(count) + " " +
                                   Localization::Get("Store/" + Row(item).nameString));
    Log::Info("Added " + std::to_string(count) + " " + Name(item));
}

// Runs at start, after a load and after AddItem, so it may repeat calls for abilities that are
// already on. Only the helmet spike is also switched off here; the others are left alone when not
// owned.
void PlayerInventory::ReapplyOwnedAbilities() {
    PlayerManager* player = Player();
    if (player == nullptr) return;
    if (Own(E::HelmetSpike)) player->EnableHelmetSpike();
    else player->DisableHelmetSpike();
    if (Own(E::DoubleJump)) player->ActivateDoubleJump();
    if (Own(E::Jump)) player->ActivateJump();
    if (Own(E::JetPack)) player->ActivateJetpack();
    if (Own(E::MiningLaser)) player->ActivateMiningLaser();
}

void PlayerInventory::SaveInventory() {
    // One rewrite of the slot file for all of them (joined to the game save's batch inside it).
    SaveBatch batch;
    SaveKeys::cash.Save(cash);
    for (size_t i = 0; i < inventory.size(); ++i)
        SaveKeys::ItemCount(static_cast<InventoryItem_Enum>(i)).Save(inventory[i].num);
    // Without an active teleporter both keys are deleted, so that a node from an earlier save does
    // not return at the next load.
    if (teleportActive) {
        SaveKeys::tp_row.Save(teleportNodeIndex.row);
        SaveKeys::tp_col.Save(teleportNodeIndex.column);
        Log::Info("Teleport Node Pos:  row = " + std::to_string(teleportNodeIndex.row) +
                  " col: " + std::to_string(teleportNodeIndex.column));
    } else {
        SaveKeys::tp_row.Delete();
        SaveKeys::tp_col.Delete();
    }
    SaveKeys::explosiveTipArmed.Save(ExplosiveTipArmed);
    // The radar and the saw are counted items now; their old flags go.
    for (const SaveKey<int32_t>* legacy : {&SaveKeys::OwnArtifactRadar, &SaveKeys::OwnSaw})
        if (legacy->Exists()) legacy->Delete();
}

// Order matters: the counts come first, then the abilities that depend on them, then the saved
// on/off states, so that a stored state has the last word over what the abilities switched on.
void PlayerInventory::LoadInventory() {
    cash = SaveKeys::cash.Load();
    for (size_t i = 0; i < inventory.size(); ++i) {
        auto item = static_cast<InventoryItem_Enum>(i);
        // A row without a saved count keeps its present one, which in a new component is the start
        // table's.
        if (std::optional<int32_t> num = SaveKeys::ItemCount(item).LoadIfPresent()) {
            inventory[i].num = *num;
        } else if (item == E::ArtifactRadar) {
            // Slots without a radar count may still hold the old owned flag: a flag of 1 becomes 2
            // radars.
            if (std::optional<int32_t> owned = SaveKeys::OwnArtifactRadar.LoadIfPresent())
                inventory[i].num = *owned >= 1 ? 2 : 0;
        } else if (item == E::Saw) {
            // The saw row counts uses, so an old flag of 1 becomes 2 * 5 = 10 uses, shown as two
            // saws.
            if (std::optional<int32_t> owned = SaveKeys::OwnSaw.LoadIfPresent())
                inventory[i].num = *owned >= 1 ? 2 * MAX_SAW_USE : 0;
        }
    }
    ReapplyOwnedAbilities();
    if (Own(E::CreditDoubler))
        if (MoneyMulitplier* badge = Singleton<MoneyMulitplier>::Instance()) badge->ShowMultiplierGUI();

    PlayerManager* player = Player();
    if (player != nullptr) {
        if (Own(E::GodMode)) player->godModeActive = SaveKeys::godModeActive.Load();
        if (Own(E::RunningShoes)) {
            // With no saved state the shoes stay as they are; only a stored true or false forces
            // them.
            if (std::optional<bool> running = SaveKeys::runningShoesActive.LoadIfPresent()) {
                if (*running) player->ActivateRunningShoesForced();
                else player->DeactivateRunningShoesForced();
            }
        }
        if (Own(E::InfiniteFuel)) player->infFuelActive = SaveKeys::infFuelActive.Load();
    }

    std::optional<int32_t> row = SaveKeys::tp_row.LoadIfPresent();
    std::optional<int32_t> column = SaveKeys::tp_col.LoadIfPresent();
    // Half a cell is no cell: the node returns only when both row and column were saved.
    if (row && column) {
        Log::Info("Teleport Node Pos:  row = " + std::to_string(*row) + " col: " + std::to_string(*column));
        RestoreTeleporterNode(TileIndex(*row, *column));
    }

    if (player != nullptr) player->SetPickaxeMesh();
    if (std::optional<bool> armed = SaveKeys::explosiveTipArmed.LoadIfPresent()) ExplosiveTipArmed = *armed;
    // Passed on even when nothing was saved, so that the character agrees with the field.
    if (player != nullptr) player->SetExplosiveTipActive(ExplosiveTipArmed);
}

// A saved node comes back whatever the mine now holds at its cell: the placement rule is for new
// nodes, and refusing here would drop a 10,000-credit item at the next save.
void PlayerInventory::RestoreTeleporterNode(TileIndex index) {
    if (surfaceTeleporter) surfaceTeleporter->SetActive(true);
    teleportActive = true;
    teleportNodeIndex = index;
    AddTeleporterNode(index);
}

void PlayerInventory::Start() {
    if (InTutorial()) {
        // The tutorial sets fixed supplies, whatever the start table gives: 100 credits and ten
        // each of ladders, supports and bridges.
        cash = 100;
        for (E item : {E::Ladder, E::Support, E::Bridge}) Row(item).num = 10;
    }
    ReapplyOwnedAbilities();

    // The rest only places the surface pad, so it is skipped without the pad, the mine or its
    // tiles.
    if (!surfaceTeleporter) return;
    MineManager* mine = Singleton<MineManager>::Instance();
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (mine == nullptr || tiles == nullptr || !tiles->MineTileSystem) return;
    // The pad stands four cells from the respawn point, on the side with more room.
    TileIndex respawn = mine->respawnPoint;
    int32_t column = respawn.column >= tiles->MineTileSystem->ColumnCount() / 2.0f ? respawn.column + 4
                                                                                  : respawn.column - 4;
    surfaceTeleporter->transform()->SetPosition(
        tiles->MineTileSystem->WorldPositionFromTileIndex(TileIndex(respawn.row, column)));
}

}  // namespace lodestar
