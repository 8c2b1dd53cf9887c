#pragma once

#include "platform/core/Singleton.h"
#include "mine/BrushArray2D.h"
#include "mine/MineDirection.h"
#include "mine/TileOre_ENUM.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class Brush;
class FOWSystem;
class FloatingText;
class GameObject;
class TileData;
class TileMapSerializer;
class TileSystem;
class Transform;

// The owner of the running mine: every change play makes to the tile layers goes through it (falling
// tiles move themselves), and it keeps the lists of what lies loose in the mine. Digging and drops are
// in MineManagerDigging.cpp and MineManagerDrops.cpp, placements in MineManagerPlacing.cpp.
class MineManager : public Singleton<MineManager> {
public:
    using ArtifactRadarHandler = Event<>::Handler;

    Prefab pbotPrefab;
    Prefab dynamitePrefab;
    // Effects handed out by the pooled particle spawner, by the kind of tile struck or broken.
    Prefab stoneFallCrumbleParticlePrefab;
    Prefab stoneFallPickaxeHitParticlePrefab;
    Prefab stoneNoFallCrumbleParticlePrefab;
    Prefab stoneNoFallPickaxeHitParticlePrefab;
    Prefab boxCrumbleParticlePrefab;
    Prefab boxPickaxeHitParticlePrefab;
    Prefab mineLaserHitParticlePrefab;
    Prefab artifactRadarParticlePrefab;
    Prefab artifactRadarParticleLoopPrefab;
    // Item brushes by TileItem_ENUM, variant 0.
    Ref<BrushArray2D> item_brushes;
    // One pickup template per TileOre_ENUM kind.
    std::vector<Prefab> ore_prefabs;
    // Cell centres of the artefacts still buried in the mine.
    std::vector<Vector3> artifactLocationList;
    Ref<TileMapSerializer> tileMapSerializer;
    // Ore pickups lying loose in the mine.
    std::vector<Ref<GameObject>> oreLocationList;
    // Dropped backpacks lying in the mine.
    std::vector<Ref<GameObject>> droppedBackpackLocationList;
    Prefab droppedBagPrefab;
    Ref<FOWSystem> fogOfWarSystem;
    // The map is built or loaded; the loading scene waits for it.
    bool MapLoaded = false;
    // The display of floating messages near the player.
    Ref<FloatingText> floatingText;
    // The cell where the player reappears, and where the character starts; the respawn pad sets both.
    TileIndex respawnPoint;
    Vector3 startPoint;
    // Row of the respawn cell; depth is shown from it.
    int32_t startLevel = 0;
    Prefab buildSmokeParticlePrefab;
    Prefab bigBoxOpenParticlePrefab;
    // Sign of the next ore spin; flips after every spun drop.
    float oreSpinDir = 1.0f;
    // Set once the player may save (after the level's saved state is restored).
    bool savingEnabled = false;
    // The level file held no map, so a new mine was generated in its place: the game load keeps the
    // generated artefacts instead of the file's old list.
    bool mapGeneratedInPlaceOfSave = false;
    // Raised by the artefact radar; artefact pickups listen while they exist.
    static inline Event<> onArtifactRadar;
    // The last radar marker put on a buried artefact.
    Ref<GameObject> tempArtifactParticleGameObj;
    // The ore of the four crust bands, from the top down; the showers draw from them.
    std::vector<TileOre_ENUM> level1Ore{TileOre_ENUM::Iron, TileOre_ENUM::Lead, TileOre_ENUM::Copper,
                                        TileOre_ENUM::Amethyst};
    std::vector<TileOre_ENUM> level2Ore{TileOre_ENUM::Nickel, TileOre_ENUM::Cobalt, TileOre_ENUM::Silver,
                                        TileOre_ENUM::Garnet, TileOre_ENUM::Topaz};
    std::vector<TileOre_ENUM> level3Ore{TileOre_ENUM::Gold, TileOre_ENUM::Sapphire, TileOre_ENUM::Ruby,
                                        TileOre_ENUM::Emerald};
    std::vector<TileOre_ENUM> level4Ore{TileOre_ENUM::Platinum, TileOre_ENUM::Uranium, TileOre_ENUM::Diamond,
                                        TileOre_ENUM::Bones, TileOre_ENUM::Fossil};

    void Awake() override;

    // ---- Digging ----
    // One pickaxe strike of `strength` strikes. The struck tile's type when it broke or was refused (63
    // for ore and item tiles); 63 when it only cracked or the cell is empty.
    int MineTileAtIndex(TileIndex index, bool canMineStoneFall, bool canMineStoneNoFall, int strength,
                        MineDirection direction);
    // Breaks the tile at once when it may be broken (fixed stone only by the laser); true when it broke.
    bool DestroyTileAtIndex(TileIndex index, bool revealFOW, bool laser);
    void DetonateDynamiteAtPosition(const Vector3& dynamitePosition, int radius);
    // The blast's filled disc and its outline one cell further out: each hits its cells inside the mine
    // and answers the cells it listed, in order.
    std::vector<TileIndex> DrawFilledCircle_Dynamite(TileIndex origin, int radius);
    std::vector<TileIndex> DrawCircle_Dynamite(TileIndex origin, int radius);
    void MineTileAtIndex_Dynamite(TileIndex index, bool isBorder);
    // Lets the falling tiles stacked above the cell fall, up to the first tile that cannot.
    void MakeTilesFall(TileIndex index);

    // ---- Drops ----
    // The pickup of a broken ore tile (nothing for any other tile), spun.
    void SpawnOreObject(int flags, TileIndex index);
    void SpawnOreObject(TileOre_ENUM type_ore, TileIndex index, bool spin);
    // The same 0.25 seconds later.
    Routine WaitThenSpawnOreObject(int flags, TileIndex index);
    Routine WaitThenSpawnOreObject(TileOre_ENUM type_ore, TileIndex index, bool spin);
    // A shower of min to max - 1 ores drawn from the band tables, one every 0.25 seconds.
    void SpawnRandomOreObjects(TileIndex index, int min, int max);
    Routine WaitThenSpawnOreObjects(std::vector<TileOre_ENUM> type_ore, TileIndex index);
    void OpenBox(int numItems, const Vector3& position);
    void OpenBigBox(int numItems, const Vector3& position);
    // numItems draws 0.25 seconds apart, each a random item or an ore shower.
    Routine WaitThenOpenBigBox(int numItems, Vector3 position);
    void GiveSmallBox();

    // ---- Placing ----
    bool PlaceLadderAtIndex(TileIndex index);
    // Fills the support layer through the open cells above and below the cell.
    bool PlaceSupportAtIndex(TileIndex index);
    bool CanPlaceBridgeAtIndex(TileIndex index);
    bool PlaceBridgeAtIndex(TileIndex index);
    bool CanPlaceElevatorAtIndex(TileIndex index);
    bool PlaceElevatorAtIndex(TileIndex index, int elevatorLength);
    // Digs and fills the shaft downward in the frame it starts; resizes the car's range in the next.
    Routine WaitThenPlaceElevatorPiece(TileIndex index, int elevatorLength);
    bool CanUseSawAtIndex(TileIndex index);
    bool UseSawAtIndex(TileIndex index);
    bool PlaceStoreAtIndex(TileIndex index);
    bool PlaceO2StationAtIndex(TileIndex index);
    bool PlaceFuelStationAtIndex(TileIndex index);
    bool PlaceProspectorBotAtIndex(TileIndex index);
    bool DropDynamiteAtPlayerPosition();
    bool UseHelmetSpikeAtIndex(TileIndex index);
    void UseArtifactRadar();

    // ---- Saving (MineManagerSaving.cpp) ----
    // The whole game of the current slot and world; nothing in the tutorial or a challenge level.
    void SaveGame();
    // The saved game of the current slot and world into the freshly built level; the same exceptions.
    void LoadGame();
    // The free cell nearest to `index` in the search order: the index inside the side and bottom
    // boundaries, then left, right or up until a cell is empty or sky (row 0 at the latest).
    TileIndex FindEmptyIndex(TileIndex index) const;
    // A world with no artefact left is cleared: its end message, its achievement, its flag in the slot.
    void CheckArtifactsCollected();

private:
    enum class BreakForm { Strike, Immediate, Dynamite };

    TileSystem* MineLayer() const;
    TileSystem* SupportLayer() const;
    TileSystem* BridgeLayer() const;
    // Item code of the tile in a layer's cell; -1 for an empty or off-grid cell.
    static int ItemAt(const TileSystem* layer, int row, int column);
    const Brush* ItemBrush(int item) const;
    // The brush row a mine tile's crack states are painted from, and its strikes per state.
    const BrushArray* CrackRow(int flags) const;
    int StrikesPerState(int flags) const;
    // A hit of `strength` that does not break the tile: its strikes left, or its next crack look.
    void CrackTile(TileIndex index, TileData& tile, int strength, bool keepVariation);

    void BreakTile(TileIndex index, int flags, BreakForm form, bool revealFOW, bool laser);
    void RevealFog(TileIndex index);
    // The next effect of the template from the pooled particle spawner, placed, turned and parented.
    GameObject* SpawnParticle(const Prefab& prefab, const Vector3& position,
                              const Quaternion& rotation = Quaternion::identity(), Transform* parent = nullptr);
    void PutBuildSmoke(TileIndex index);
    bool PlaceStation(TileIndex index, int item, const char* placedLog);
};

}  // namespace lodestar
