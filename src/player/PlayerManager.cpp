/*
 * Wires up the player's hub at wake-up, restores saved state at level start, then follows depth
 * and answers cell queries. Awake resolves the references and logs what is absent, and later code
 * tests them for null instead of stopping. Start caches the mine and tile singletons that Update
 * relies on, so Update returns at once in a scene without a level. The cell queries look the tile
 * singleton up on each call, so they do not depend on Start having run.
 */
#include "player/PlayerManager.h"

#include "game/LevelManager.h"
#include "game/SaveAddress.h"
#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"
#include "ui/UIManager_Tutorial.h"

namespace lodestar {

namespace {

// The result is stored even when the lookup fails, so an absent sibling leaves a null reference
// plus one log entry, and users of the field must test it.
template <class T>
void FindSibling(const GameObject& hub, Ref<T>& sibling, const char* missing) {
    sibling = hub.GetComponent<T>();
    if (!sibling) Log::Error(missing);
}

void ReportMissing(const Ref<GameObject>& object, const char* missing) {
    if (!object) Log::Error(missing);
}

// Null means the level has no message of its own; StartLevel then queues nothing for it.
const char* WorldMessage(Level_Enum level) {
    switch (level) {
        case Meteor: return "Game/METEOR MESSAGE";
        case Moon: return "Game/MOON MESSAGE";
        case Star: return "Game/STAR MESSAGE";
        case Ice: return "Game/ICE MESSAGE";
        case Cheese: return "Game/CHEESE MESSAGE";
        case Mars: return "Game/MARS MESSAGE";
        default: return nullptr;
    }
}

// The key is translated when it is queued, not when it is shown. Without a pop-up manager the
// message is dropped.
void QueueMessage(const std::string& key) {
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance()) popUp->AddToMessageQueue(Localization::Get(key));
}

// A missing layer gives null, so callers handle it with the same test as a null tile.
const TileData* TileAt(const Ref<TileSystem>& layer, TileIndex index) {
    return layer ? layer->GetTile(index.row, index.column) : nullptr;
}

}  // namespace

void PlayerManager::Awake() {
    GameObject& hub = *gameObject();
    FindSibling(hub, inventory, "Missing PlayerInventory component on PlayerManager");
    FindSibling(hub, upgrades, "Missing PlayerUpgrades component on PlayerManager");
    FindSibling(hub, backpack, "Missing PlayerBackpack component on PlayerManager");
    FindSibling(hub, o2Tank, "Missing PlayerO2Tank component on PlayerManager");
    FindSibling(hub, fuelTank, "Missing PlayerFuelTank component on PlayerManager");
    FindSibling(hub, flashlight, "Missing PlayerFlashlight component on PlayerManager");
    FindSibling(hub, precision, "Missing PlayerPrecision component on PlayerManager");
    FindSibling(hub, strength, "Missing PlayerStrength component on PlayerManager");
    // The controller sits on the character, not on the hub, so an unset characterGO also ends in
    // the error below.
    if (characterGO) controller = characterGO->GetComponent<RaycastCharacterController>();
    if (!controller) Log::Error("Missing RaycastCharacterController component on PlayerManager");
    ReportMissing(pickaxeLeftGO, "Missing left pickaxe component on PlayerManager");
    ReportMissing(pickaxeRightGO, "Missing right pickaxe component on PlayerManager");
    ReportMissing(backpackGO, "Missing backpack component on PlayerManager");
    ReportMissing(helmetSpikeGO, "Missing helmet spike component on PlayerManager");
    ReportMissing(parachuteGO, "Missing parachute component on PlayerManager");
    if (parachuteGO) parachuteAnim = parachuteGO->GetComponent<Animation>();
    playerDead = false;

    // Either clip may be absent, so each state is tested before its speed is set.
    if (parachuteAnim) {
        if (Animation::State* open = parachuteAnim->GetState("Open")) open->speed = 3.0f;
        if (Animation::State* close = parachuteAnim->GetState("Close")) close->speed = 2.0f;
    }
    StartCoroutine(DoParachuteStartAnimation());

    // A bare character fixture (the controller's tools) has no mine, and its character stays put.
    if (MineManager* mine = Object::FindObjectOfType<MineManager>(); mine != nullptr && characterGO)
        characterGO->transform()->SetPosition(Vector3(mine->startPoint.x, mine->startPoint.y - 0.25f, 0.0f));
    godModeActive = false;
    infFuelActive = false;
}

void PlayerManager::Start() {
    // Outside a level (a bare character fixture) there is nothing to restore; a level always has its
    // LevelManager, kept across scenes.
    LevelManager* levels = LevelManager::lm.get();
    // Leaving here keeps mine_ and tiles_ null, which is what makes Update idle in such a scene.
    if (levels == nullptr) return;
    // Cached before StartLevel runs, since that reads mine_ to load the game and to enable saving.
    mine_ = Singleton<MineManager>::Instance();
    tiles_ = Singleton<TileSystemManager>::Instance();

    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) {
        hud->HideLaunchButton();
        hud->HideSaveButton();
        hud->HideRewardButton();
        hud->HideOpenButton();
    }
    UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance();
    if (shop != nullptr) shop->HideShopButton();

    // A tutorial gets fixed equipment and a challenge gets none here; neither goes through
    // StartLevel, so no saved records are read for them. The tutorial flag wins if both are set.
    if (levels->tutorialLevel) {
        if (o2Tank) {
            o2Tank->currO2TankLevel = O2TankLevel_ENUM::Level5;
            // The size is set before the refill so that the refill works with 450. The fuel tank
            // below has its remaining fuel written directly, equal to its size of 300.
            o2Tank->currO2TankSize = 450.0f;
            o2Tank->RefillO2Tank();
        }
        if (fuelTank) {
            fuelTank->currFuelTankSize = 300.0f;
            fuelTank->currFuelTankLevel = FuelTankLevel_ENUM::Level5;
            fuelTank->fuelRemaining = 300.0f;
        }
        if (flashlight) flashlight->SetFlashlightUpgradeLevel(FlashlightLevel_ENUM::Level3);
        if (UIManager_Tutorial* tutorial = Singleton<UIManager_Tutorial>::Instance())
            tutorial->ShowTutorialControlsPopup();
    } else if (!levels->challengeLevel) {
        StartLevel();
    }

    if (shop != nullptr) shop->UpdateSpecialLabels();
    // A hub without a display of its own leaves the mine's.
    if (mine_ && floatingText) mine_->floatingText = floatingText;
}

// Dereferences the LevelManager unchecked; Start has already returned if there is none.
void PlayerManager::StartLevel() {
    LevelManager& levels = *LevelManager::lm;
    // Needs both a level file and a loaded map. If either is absent, the level opens with the
    // new-mine messages.
    if (SaveAddress::Current().FileExists(SaveFileKind::Level) && mine_ && mine_->MapLoaded) {
        mine_->LoadGame();
    } else {
        // The key's existence is the test, not its value, so the welcome is queued once while the
        // world message comes with each new mine. A first mine on the Moon queues the welcome,
        // then the Moon message; the next one queues only the Moon message.
        if (!SaveKeys::startMessage.Exists()) {
            SaveKeys::startMessage.Save(true);
            QueueMessage("Game/WELCOME MESSAGE");
        }
        if (const char* world = WorldMessage(levels.currentLevel)) QueueMessage(world);
    }
    SubmitGameCenterUpdatesForMining();
    if (inventory) inventory->LoadInventory();
    if (upgrades) upgrades->LoadUpgrades();
    if (backpack) backpack->LoadBackpack();
    if (std::optional<PlayerStatistics> saved = SaveKeys::stats.LoadIfPresent()) playerStats = *saved;
    if (std::optional<CharacterSkin_ENUM> skin = SaveKeys::skin.LoadIfPresent()) SetCharacterSkin(*skin);
    // Milestones count from the restored total: with 1230 tiles saved, the next submission from
    // Update comes at 1280, not at once.
    tempTilesMined = playerStats.totalTilesMined;
    // Switched on last, so this method does not enable saving before the records above have been
    // read.
    if (mine_) mine_->savingEnabled = true;
}

void PlayerManager::Update() {
    if (!mine_ || !tiles_ || !tiles_->MineTileSystem) return;
    TileIndex cell = GetPlayerModelTileIndex();
    // Row numbers grow downwards: with startLevel 5, row 17 gives depth 12. Above the start row
    // the depth is negative, and the maximum below keeps the deepest value.
    playerDepth = cell.row - mine_->startLevel;
    playerStats.deepestLevelMined = std::max(playerStats.deepestLevelMined, playerDepth);
    // Widened to 64 bits so the subtraction cannot overflow. A jump from 100 to 230 makes one
    // submission, not two, and the next is due at 280.
    if (int64_t{playerStats.totalTilesMined} - tempTilesMined >= 50) {
        tempTilesMined = playerStats.totalTilesMined;
        SubmitGameCenterUpdatesForMining();
    }
}

// Without a tile layer or character this returns a default index, with no separate sign of
// failure.
TileIndex PlayerManager::GetPlayerTileIndex() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem || !characterGO) return {};
    return tiles->MineTileSystem->ClosestTileIndexFromWorld(characterGO->transform()->position() + Vector3(0.0f, 0.2f, 0.0f));
}

// The shift is sideways only: at x 4.0, direction 1 probes 4.25, direction -1 probes 3.75, and 0,
// also used without a controller, probes the position itself.
TileIndex PlayerManager::GetPlayerTileIndex_MineDown() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem || !characterGO) return {};
    int32_t facing = controller ? controller->CurrentDirection() : 0;
    return tiles->MineTileSystem->ClosestTileIndexFromWorld(characterGO->transform()->position() +
                                                           Vector3(static_cast<float>(facing) * 0.25f, 0.0f, 0.0f));
}

// Update measures depth with this cell, so it can differ from GetPlayerTileIndex near a cell
// border.
TileIndex PlayerManager::GetPlayerModelTileIndex() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem || !characterModelGO) return {};
    return tiles->MineTileSystem->ClosestTileIndexFromWorld(characterModelGO->transform()->position());
}

Vector3 PlayerManager::GetPlayerTileIndexWorldPosition() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem) return Vector3::zero();
    return tiles->MineTileSystem->WorldPositionFromTileIndex(GetPlayerTileIndex());
}

Vector3 PlayerManager::GetPlayerWorldPos() const {
    return characterGO ? characterGO->transform()->position() : Vector3::zero();
}

// Tests the cell the caller passes, not the player's own position.
bool PlayerManager::PlayerIsOnMtnEdge(TileIndex index) const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileData* tile = tiles != nullptr ? TileAt(tiles->MineTileSystem, index) : nullptr;
    return tile != nullptr && TileFlags::TileIsMtnEdge(tile->userFlags);
}

// The index comes from the mine layer but is looked up in the background layer, so both must share
// one grid. No background tile there counts as outside.
bool PlayerManager::PlayerIsInMine() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileData* tile = tiles != nullptr ? TileAt(tiles->BackgroundTileSystem, GetPlayerTileIndex()) : nullptr;
    return tile != nullptr && !TileFlags::BackgroundTileIsEdge(tile->userFlags);
}

}  // namespace lodestar
