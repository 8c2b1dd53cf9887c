#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector3.h"
#include "player/GearLevels.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// The ore backpack: 10 pieces at level 0, 5 more per level.
class PlayerBackpack : public Component {
public:
    // Starts before PlayerManager, whose start loads the saved ore into the list made here.
    static constexpr int kExecutionOrder = 5;

    static constexpr int32_t BACKPACK_STARTING_SIZE = 10;
    static constexpr int32_t BACKPACK_UPGRADE_SIZE_INCREMENT = 5;

    BackpackLevel_ENUM currBackpackLevel = BackpackLevel_ENUM::Level1;
    // Ore pieces carried at most.
    int32_t currBackpackSize = BACKPACK_STARTING_SIZE;
    // The carried ore, in pick-up order.
    std::vector<TileOre_ENUM> backpackList;
    Prefab droppedBagPrefab;

    bool CanUpgradeBackpack() const;
    bool UpgradeBackpack();
    void SetBackpackUpgradeLevel(BackpackLevel_ENUM level);
    static int32_t GetBackpackSizeFromLevel(BackpackLevel_ENUM level);

    // One more ore, unless the backpack is full (then nothing happens). An artefact that does not
    // come from a dropped backpack leaves the mine's list of buried artefacts.
    bool AddToBackpack(TileOre_ENUM ore, bool showText, bool fromDroppedBackpack, const Vector3& artifactPosition);
    // The sale value of the carried ore; empties the backpack.
    int32_t SellBackpack();
    // Leaves the carried ore in a dropped backpack at the player's cell; ClearBackpack empties the list.
    void DropBackpack();
    void ClearBackpack() { backpackList.clear(); }
    void SaveBackpack();
    void LoadBackpack();

    void Start() override;
};

}  // namespace lodestar
