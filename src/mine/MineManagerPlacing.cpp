/*
 * Builds and removes what the player puts in the mine, and runs the tools used there. Ladders,
 * shafts and stations are tiles of the mine layer, while supports and bridges have layers of their
 * own and can share a cell with some of those items. A bridge is named by the cell above it, so
 * its tile lies one row below the index passed in. Placing checks the cells first, then paints,
 * and reports success as a bool. Removal by saw gives items back and then lets the stones above
 * fall through MakeTilesFall.
 */
#include "mine/ElevatorPlatformHolder.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileType_ENUM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Localization.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

#include <initializer_list>

namespace lodestar {

namespace {

constexpr int Item(TileItem_ENUM item) { return static_cast<int>(item); }
constexpr int Type(TileType_ENUM type) { return static_cast<int>(type); }
constexpr int kLadder = Item(TileItem_ENUM::Ladder);
constexpr int kSupport = Item(TileItem_ENUM::Support);
constexpr int kBridge = Item(TileItem_ENUM::Bridge);
constexpr int kElevator = Item(TileItem_ENUM::Elevator);
constexpr int kO2Station = Item(TileItem_ENUM::O2Station);
constexpr int kStore = Item(TileItem_ENUM::Store);
constexpr int kFuelStation = Item(TileItem_ENUM::FuelStation);
constexpr int kRocket = Item(TileItem_ENUM::Rocket);
constexpr int kRespawn = Item(TileItem_ENUM::Respawn);
// Pieces per elevator item: a sawn shaft gives back one item per started dozen.
constexpr int kElevatorPieces = PlayerInventory::ELEVATOR_SIZE;

bool OneOf(int value, std::initializer_list<int> values) {
    for (const int v : values)
        if (v == value) return true;
    return false;
}

// What a mine cell holds, read once: nothing, a normal tile's type or an item's code.
struct Cell {
    // The two codes exclude each other, and a tile that is neither normal nor an item leaves both
    // at -1. Test `empty` to learn whether a cell is free, not the codes.
    bool empty = true;
    int type = -1;
    int item = -1;
    bool canBeMined = false;
};
Cell Look(const TileSystem& mine, int row, int column) {
    const TileData* tile = mine.GetTile(row, column);
    if (tile == nullptr) return {};
    const int f = tile->userFlags;
    return {false, TileFlags::TileIsNormal(f) ? TileFlags::GetTileType(f) : -1,
            TileFlags::TileIsItem(f) ? TileFlags::GetTileItemType(f) : -1, TileFlags::TileCanBeMined(f)};
}

// A cell and the one below it, both on the map (a bridge lies in the cell below, a shaft goes down it).
bool LookWithBelow(const TileSystem* mine, TileIndex index, Cell& cell, Cell& below) {
    // On false both cells keep their defaults, which read as empty, so the result must be checked
    // before they are used.
    if (mine == nullptr || !mine->InBounds(index.row, index.column) || !mine->InBounds(index.row + 1, index.column))
        return false;
    cell = Look(*mine, index.row, index.column);
    below = Look(*mine, index.row + 1, index.column);
    return true;
}

// The facilities nothing may be built on or through.
bool IsFacility(const Cell& cell) { return OneOf(cell.item, {kRespawn, kFuelStation, kO2Station, kStore, kRocket}); }
// A cell a support column or a bridge stands through.
bool IsWalkThroughItem(const Cell& cell) { return OneOf(cell.item, {kLadder, kO2Station, kFuelStation, kStore}); }

void GiveBack(InventoryItem_Enum item, int count) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !player->inventory) return;
    for (int i = 0; i < count; ++i) player->inventory->AddItem(item);
}

}  // namespace

bool MineManager::PlaceLadderAtIndex(TileIndex index) {
    TileSystem* mine = MineLayer();
    // A ladder needs a wholly empty cell; even another item in it refuses the ladder.
    if (mine == nullptr || !mine->InBounds(index.row, index.column) || mine->GetTile(index) != nullptr) return false;
    if (mine->PaintTile(index.row, index.column, ItemBrush(kLadder)) == nullptr) return false;
    mine->RefreshSurroundingTiles(index.row, index.column, true);
    PlaySfx("Build");
    PutBuildSmoke(index);
    Log::Info("Ladder Placed");
    return true;
}

bool MineManager::PlaceSupportAtIndex(TileIndex index) {
    TileSystem* mine = MineLayer();
    TileSystem* supports = SupportLayer();
    if (mine == nullptr || supports == nullptr || !mine->InBounds(index.row, index.column)) return false;
    // A cell that already has a support ends the call at once, so BreakTile can ask without
    // checking first.
    if (ItemAt(supports, index.row, index.column) == kSupport) return false;
    auto passes = [mine, &index](int row) {
        // The mine layer decides how far the column reaches: rock ends it, and so does an elevator
        // piece, which is not among the walk-through items.
        const Cell cell = Look(*mine, row, index.column);
        return cell.empty || IsWalkThroughItem(cell);
    };
    bool painted = false;
    auto fill = [&](int row) {
        // Cells filled earlier are passed over but do not stop the column, so a gap beyond an old
        // piece is still closed.
        if (ItemAt(supports, row, index.column) == kSupport) return;
        PutBuildSmoke({row, index.column});
        painted |= supports->PaintTile(row, index.column, ItemBrush(kSupport)) != nullptr;
    };
    // Upward first, starting with the cell itself, then downward from the one below. With open
    // rows 4 to 8 and index row 6, the order is 6, 5, 4, 7, 8. The result is true if at least one
    // piece was painted.
    for (int row = index.row; row >= 0 && passes(row); --row) fill(row);
    for (int row = index.row + 1; row < mine->RowCount() && passes(row); ++row) fill(row);
    return painted;
}

bool MineManager::CanPlaceBridgeAtIndex(TileIndex index) {
    Cell cell, below;
    if (!LookWithBelow(MineLayer(), index, cell, below)) return false;
    const bool cellOpen = cell.empty || cell.type == Type(TileType_ENUM::SkySurface) || IsWalkThroughItem(cell);
    const bool belowOpen = below.empty || IsWalkThroughItem(below) || below.item == kElevator;
    // The upper cell is where the walker stands, the lower one holds the bridge. An elevator is
    // accepted only in the lower cell, so a bridge can cross a shaft just beneath the index.
    return cellOpen && belowOpen && ItemAt(BridgeLayer(), index.row + 1, index.column) != kBridge;
}

bool MineManager::PlaceBridgeAtIndex(TileIndex index) {
    TileSystem* bridges = BridgeLayer();
    if (bridges == nullptr || !CanPlaceBridgeAtIndex(index)) return false;
    if (bridges->PaintTile(index.row + 1, index.column, ItemBrush(kBridge)) == nullptr) return false;
    Log::Info("Bridge Placed");
    PlaySfx("Build");
    PutBuildSmoke(index);
    return true;
}

bool MineManager::CanPlaceElevatorAtIndex(TileIndex index) {
    Cell c, b;
    if (!LookWithBelow(MineLayer(), index, c, b)) return false;
    const int surface = Type(TileType_ENUM::GroundSurface);
    // The cell below is tested because the shaft has to be able to go down at least one row. The
    // map's edge, the mountain edges, sky and facilities all refuse it.
    if (OneOf(b.type, {Type(TileType_ENUM::Boundary), Type(TileType_ENUM::MountainEdgeLeft),
                       Type(TileType_ENUM::MountainEdgeRight), Type(TileType_ENUM::SkySurface)}) ||
        IsFacility(b))
        return false;
    if (IsFacility(c)) return false;
    // Inside a shaft, not at its bottom.
    if (c.item == kElevator && b.item == kElevator) return false;
    // The start area's floor is not dug.
    if ((b.type == surface && !b.canBeMined) || (c.type == surface && !c.canBeMined)) return false;
    return true;
}

bool MineManager::PlaceElevatorAtIndex(TileIndex index, int elevatorLength) {
    if (!CanPlaceElevatorAtIndex(index)) return false;
    TileSystem* mine = MineLayer();
    // Extending a shaft from its bottom piece repaints that piece, so it still grows by elevatorLength.
    int length = elevatorLength;
    // For example, a bottom piece in row 20 with a length of 12 becomes 13 pieces over rows 20 to
    // 32: one repainted and twelve new.
    if (ItemAt(mine, index.row, index.column) == kElevator && ItemAt(mine, index.row + 1, index.column) != kElevator)
        ++length;
    PlaySfx("Build");
    Log::Info("Elevator Placed");
    // The true that follows means the start was accepted. The shaft may still come out shorter if
    // it meets the boundary, a facility or the last row.
    StartCoroutine(WaitThenPlaceElevatorPiece(index, length));
    return true;
}

Routine MineManager::WaitThenPlaceElevatorPiece(TileIndex index, int elevatorLength) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr) co_return;
    for (int piece = 0, row = index.row; piece < elevatorLength && row < mine->RowCount(); ++piece, ++row) {
        const TileIndex cell(row, index.column);
        const Cell here = Look(*mine, row, index.column);
        // Tested again for each row, since CanPlaceElevatorAtIndex looked at the first two cells
        // only. Pieces already painted above stay.
        if (here.type == Type(TileType_ENUM::Boundary) || IsFacility(here)) break;
        // Broken before painting so that ore in the way drops its pickup; painting straight over
        // it would lose it. Fog is left to RevealFog below, which also covers cells where nothing
        // was broken.
        DestroyTileAtIndex(cell, false, false);
        // Whatever is still there (fixed stone, another item) gives way to the shaft.
        mine->PaintTile(row, index.column, ItemBrush(kElevator));
        mine->RefreshSurroundingTiles(row, index.column, true);
        PutBuildSmoke(cell);
        RevealFog(cell);
    }
    // The new pieces may continue an older shaft, so the top is searched upward from the index.
    // Row 0 ends the search.
    int top = index.row;
    while (top > 0 && ItemAt(mine, top - 1, index.column) == kElevator) --top;

    co_await NextFrame();
    // The car's travel follows the shaft; only the top piece carries it.
    const TileData* topPiece = mine->GetTile(top, index.column);
    // The piece is fetched after the wait, so one removed in the meantime simply ends the routine.
    if (topPiece == nullptr || !topPiece->gameObject) co_return;
    if (auto* holder = topPiece->gameObject->GetComponentInChildren<ElevatorPlatformHolder>()) holder->ResizeElevatorRange();
}

bool MineManager::CanUseSawAtIndex(TileIndex index) {
    TileSystem* mine = MineLayer();
    const int item = ItemAt(mine, index.row, index.column);
    // These are the same four cases UseSawAtIndex handles; a new kind of removable item has to be
    // added in both. A missing layer reads as -1 and matches nothing.
    return item == kLadder || item == kElevator || ItemAt(BridgeLayer(), index.row + 1, index.column) == kBridge ||
           ItemAt(SupportLayer(), index.row, index.column) == kSupport;
}

bool MineManager::UseSawAtIndex(TileIndex index) {
    TileSystem* mine = MineLayer();
    TileSystem* bridges = BridgeLayer();
    TileSystem* supports = SupportLayer();
    if (mine == nullptr) return false;
    const int row = index.row, column = index.column;
    const int item = ItemAt(mine, row, column);
    // One use removes one kind, in this order: ladder, shaft, bridge, support. Where a ladder
    // stands in front of a support, the first cut takes the ladder and the second the support.
    if (item == kLadder) {
        mine->EraseTile(row, column);
        GiveBack(InventoryItem_Enum::Ladder, 1);
    } else if (item == kElevator) {
        int pieces = 0;
        // The whole shaft goes, wherever it was cut: upward from the cell, then downward. Only
        // pieces really erased are counted.
        for (int r = row; ItemAt(mine, r, column) == kElevator; --r) pieces += mine->EraseTile(r, column) ? 1 : 0;
        for (int r = row + 1; ItemAt(mine, r, column) == kElevator; ++r) pieces += mine->EraseTile(r, column) ? 1 : 0;
        // Rounds up: with 12 pieces to an item, 12 pieces give back one and 13 give (13 + 11) / 12
        // = 2.
        GiveBack(InventoryItem_Enum::Elevator, (pieces + kElevatorPieces - 1) / kElevatorPieces);
    } else if (ItemAt(bridges, row + 1, column) == kBridge) {
        bridges->EraseTile(row + 1, column);
        GiveBack(InventoryItem_Enum::Bridge, 1);
        // The walk starts one row above the cell it is given, so passing the bridge's row lets a
        // stone resting on the bridge itself fall. The shared call further down begins a row
        // higher and would miss it.
        MakeTilesFall({row + 1, column});
        mine->RefreshSurroundingTiles(row + 1, column);
    } else if (ItemAt(supports, row, column) == kSupport) {
        // The whole column comes down for one support.
        for (int r = row; ItemAt(supports, r, column) == kSupport; --r) supports->EraseTile(r, column);
        for (int r = row + 1; ItemAt(supports, r, column) == kSupport; ++r) supports->EraseTile(r, column);
        GiveBack(InventoryItem_Enum::Support, 1);
    } else {
        return false;
    }
    // Cells just erased are empty and are skipped by the walk, so stone on top of a long sawn
    // shaft is reached too.
    MakeTilesFall(index);
    mine->RefreshSurroundingTiles(row, column);
    PlaySfx("Build");
    PutBuildSmoke(index);
    return true;
}

bool MineManager::PlaceStation(TileIndex index, int item, const char* placedLog) {
    TileSystem* mine = MineLayer();
    // Stations share the ladder's rule: on the map and in an empty cell.
    if (mine == nullptr || !mine->InBounds(index.row, index.column) || mine->GetTile(index) != nullptr) return false;
    if (mine->PaintTile(index.row, index.column, ItemBrush(item)) == nullptr) return false;
    Log::Info(placedLog);
    PutBuildSmoke(index);
    return true;
}

bool MineManager::PlaceStoreAtIndex(TileIndex index) { return PlaceStation(index, kStore, "Store Placed"); }
bool MineManager::PlaceO2StationAtIndex(TileIndex index) { return PlaceStation(index, kO2Station, "O2 Station Placed"); }
bool MineManager::PlaceFuelStationAtIndex(TileIndex index) {
    return PlaceStation(index, kFuelStation, "Fuel Station Placed");
}

bool MineManager::PlaceProspectorBotAtIndex(TileIndex index) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr || !mine->InBounds(index.row, index.column)) return false;
    const TileData* tile = mine->GetTile(index);
    // The bot may stand in an empty cell or one holding an item; any other tile refuses it.
    if (tile != nullptr && !TileFlags::TileIsItem(tile->userFlags)) return false;
    if (pbotPrefab.valid()) Instantiate(pbotPrefab, mine->WorldPositionFromTileIndex(index), Quaternion::identity());
    if (PlayerManager* player = Singleton<PlayerManager>::Instance())
        player->PlayerFloatingText(Localization::Get("Game/MAP REVEALED"));
    return true;
}

bool MineManager::DropDynamiteAtPlayerPosition() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !dynamitePrefab.valid()) return true;
    GameObject* charge = Instantiate(dynamitePrefab, player->GetPlayerWorldPos(), Quaternion::identity());
    if (Rigidbody* body = charge != nullptr ? charge->GetComponent<Rigidbody>() : nullptr) {
        body->AddForce(Vector3(0.0f, 150.0f, 0.0f));
        // Shifting the draw by a half makes the spin go either way: 0.5 gives none, 0.9 gives 10,
        // and the limit is 12.5 on each side.
        body->AddTorque(Vector3(0.0f, 0.0f, (Random::value() - 0.5f) * 25.0f));
    }
    return true;
}

// Neither fog nor laser: the break leaves the fog alone, makes no break sound and earns no bonus
// ore, and fixed stone holds. An empty cell answers false.
bool MineManager::UseHelmetSpikeAtIndex(TileIndex index) { return DestroyTileAtIndex(index, false, false); }

void MineManager::UseArtifactRadar() {
    TileSystem* mine = MineLayer();
    // While the last loop effect is still active, no new markers are set, so repeated use does not
    // pile them up. One loop stands for the whole batch, as the field keeps just the latest.
    if (mine != nullptr && (!tempArtifactParticleGameObj || !tempArtifactParticleGameObj->activeSelf())) {
        const size_t map = static_cast<size_t>(TileOre_ENUM::Map);
        // The marker is the template of the Map kind; without a valid one the loop effects still
        // appear.
        const Prefab* marker = map < ore_prefabs.size() && ore_prefabs[map].valid() ? &ore_prefabs[map] : nullptr;
        for (const Vector3& p : artifactLocationList) {
            // Artefacts already dug out lie loose as pickups, which answer the radar themselves.
            const TileData* tile = mine->GetTile(mine->ClosestTileIndexFromWorld(p));
            if (tile == nullptr || TileFlags::GetTileOreType(tile->userFlags) != static_cast<int>(TileOre_ENUM::Artifact))
                continue;
            if (marker != nullptr) Instantiate(*marker, p, Quaternion::identity());
            // Parented to the tile's object, so that the effect stays with the tile.
            Transform* anchor = tile->gameObject ? tile->gameObject->transform() : nullptr;
            if (GameObject* loop = SpawnParticle(artifactRadarParticleLoopPrefab, Vector3(p.x, p.y, p.z - 0.8f),
                                                 Quaternion::identity(), anchor))
                tempArtifactParticleGameObj = loop;
        }
    }
    // Outside the check above: loose pickups are called and the message is shown on every use,
    // even when the buried markers are still up.
    if (onArtifactRadar.count() > 0) onArtifactRadar.Raise();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    player->PlayerFloatingText(Localization::Get("Game/ARTIFACTS REVEALED ON MAP"));
    if (player->characterGO) {
        Transform* character = player->characterGO->transform();
        SpawnParticle(artifactRadarParticlePrefab, character->position() + Vector3(0.0f, 0.0f, -1.0f),
                      Quaternion::identity(), character);
    }
}

}  // namespace lodestar
