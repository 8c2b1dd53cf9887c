#pragma once

#include "platform/tilemap/TileIndex.h"
#include "player/InventoryItem_Enum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Engine;
class MineManager;

// The mine actions of lodestar-minegen's --actions file, one a line:
//   strike ROW COL [STRENGTH]   one pickaxe strike from above (strength 1 by default), plain pickaxe
//   break ROW COL               the tile broken at once, as a helmet spike or the shaft builder does
//   place ITEM ROW COL          ITEM one of Ladder, Support, Bridge, Elevator, O2Station, FuelStation, Store
//   saw ROW COL
//   dynamite ROW COL            a charge held at the cell's centre, left to blow while the frames run
//   wait SECONDS                game time passes: the pickups settle, falling tiles fall and land
// Blank lines and lines starting with '#' are skipped.
class MineActions {
public:
    struct Action {
        enum class Kind { Strike, Break, Place, Saw, Dynamite, Wait };
        Kind kind = Kind::Wait;
        // The line as written, without surrounding blanks.
        std::string line;
        TileIndex cell;
        int strength = 1;
        InventoryItem_Enum item = InventoryItem_Enum::Ladder;
        float seconds = 0.0f;
    };

    // None, with "line N: why" in error, at the first bad line.
    static std::optional<std::vector<Action>> Parse(std::string_view text, std::string& error);
    // Carries the action out and steps the frames its timed steps need (drops, the shaft's resize, a
    // charge's fuse); true when it changed the mine, false when it was refused (a charge: when its blast
    // changed nothing, or the cell is off the map). A wait is never refused.
    static bool Apply(const Action& action, MineManager& manager, Engine& engine);
    // The "actions" section (each line with its answer) and the "pickups" section ("ROW COL ORE" per
    // loose ore pickup).
    static std::string Report(const std::vector<Action>& actions, const std::vector<bool>& answers,
                              const MineManager& manager);
};

}  // namespace lodestar
