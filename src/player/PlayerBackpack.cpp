/*
 * Holds the mined ore as a list of kinds, capped by a size that follows the upgrade level. Ore
 * enters through AddToBackpack and leaves by sale, or by being copied into a bag object at the
 * player's cell. Start empties the list, so a saved list must be loaded after it.
 */
#include "player/PlayerBackpack.h"

#include "game/SaveKeys.h"
#include "mine/DroppedBackpack.h"
#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Localization.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "player/PriceSheet.h"

#include <algorithm>

namespace lodestar {

bool PlayerBackpack::CanUpgradeBackpack() const { return CanUpgradeGear(currBackpackLevel); }

bool PlayerBackpack::UpgradeBackpack() {
    return UpgradeGear(currBackpackLevel, "Backpack", [this](auto level) { SetBackpackUpgradeLevel(level); });
}

// Level and size change together here. An enum value of 2 gives 10 + 5 * 2 = 20 pieces.
void PlayerBackpack::SetBackpackUpgradeLevel(BackpackLevel_ENUM level) {
    currBackpackLevel = level;
    currBackpackSize = GetBackpackSizeFromLevel(level);
}

int32_t PlayerBackpack::GetBackpackSizeFromLevel(BackpackLevel_ENUM level) {
    return BACKPACK_STARTING_SIZE + BACKPACK_UPGRADE_SIZE_INCREMENT * static_cast<int32_t>(level);
}

bool PlayerBackpack::AddToBackpack(TileOre_ENUM ore, bool showText, bool fromDroppedBackpack,
                                   const Vector3& artifactPosition) {
    // Tested before anything else, so a refused piece causes no text, no sound and no change to
    // the mine's artefact list.
    if (static_cast<int32_t>(backpackList.size()) >= currBackpackSize) return false;
    backpackList.push_back(ore);
    auto kind = static_cast<size_t>(ore);
    // The bound guards the name table: a kind beyond it is still carried, just without floating
    // text.
    if (showText && kind < PriceSheet::TileOre_ENUM_Strings.size())
        if (PlayerManager* player = Singleton<PlayerManager>::Instance())
            player->PlayerFloatingText("+1 " + Localization::Get("Game/" + std::string(PriceSheet::TileOre_ENUM_Strings[kind])));
    PlaySfx("PickupOre");
    if (ore == TileOre_ENUM::Artifact && !fromDroppedBackpack) {
        if (MineManager* mine = Singleton<MineManager>::Instance()) {
            auto& buried = mine->artifactLocationList;
            // The position is what identifies a buried artefact. Without a match the list stays as
            // it is, and the collected check still runs.
            auto found = std::find(buried.begin(), buried.end(), artifactPosition);
            if (found != buried.end()) buried.erase(found);
            mine->CheckArtifactsCollected();
        }
    }
    return true;
}

int32_t PlayerBackpack::SellBackpack() {
    int32_t total = 0;
    for (TileOre_ENUM ore : backpackList) {
        auto kind = static_cast<size_t>(ore);
        // A kind outside the price table adds nothing to the total, but it leaves the backpack
        // with the rest.
        if (kind < PriceSheet::OrePrice.size()) total += PriceSheet::OrePrice[kind];
    }
    backpackList.clear();
    return total;
}

void PlayerBackpack::DropBackpack() {
    // An empty backpack leaves no bag, and the player's DisableBackpack is not called.
    if (backpackList.empty()) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    // Without the template (logged at start) the ore is lost with the death, but the bag still goes.
    if (GameObject* bag = droppedBagPrefab.valid() ? Instantiate(droppedBagPrefab, player->GetPlayerTileIndexWorldPosition(),
                                                                  Quaternion::identity())
                                                   : nullptr) {
        if (auto* dropped = bag->GetComponent<DroppedBackpack>()) dropped->CopyToDroppedBackpack(backpackList);
        if (MineManager* mine = Singleton<MineManager>::Instance()) mine->droppedBackpackLocationList.push_back(bag);
        if (auto* body = bag->GetComponent<Rigidbody>()) body->AddForce(Vector3(0.0f, 100.0f, 0.0f));
    }
    player->DisableBackpack();
}

void PlayerBackpack::SaveBackpack() { SaveKeys::backpackList.Save(backpackList); }

// Replaces the whole list instead of adding to it, so ore held before the call is gone.
void PlayerBackpack::LoadBackpack() { backpackList = SaveKeys::backpackList.Load(); }

void PlayerBackpack::Start() {
    backpackList.clear();
    if (!droppedBagPrefab.valid()) Log::Error("Missing DroppedBackpackPrefab component on PlayerBackpack");
}

}  // namespace lodestar
