/*
 * Holds the ores of a dropped backpack and hands them back when the living player touches it. It
 * disappears only once it is empty.
 */
#include "mine/DroppedBackpack.h"

#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Localization.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerManager.h"

#include <algorithm>

namespace lodestar {

void DroppedBackpack::CopyToDroppedBackpack(const std::vector<TileOre_ENUM>& ores) {
    backpackList.insert(backpackList.end(), ores.begin(), ores.end());
}

void DroppedBackpack::OnTriggerEnter(Collider& other) {
    if (collected || !other.CompareTag("Player")) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || player->playerDead || !player->backpack) return;
    bool moved = false;
    // Marked as coming from a dropped backpack: an artefact in it has left the artefact list already.
    while (!backpackList.empty() && player->backpack->AddToBackpack(backpackList.back(), false, true, Vector3::zero())) {
        // Removed only after the backpack has accepted it, so a refused ore stays here. With five
        // ores and room for three, the last three move and two remain.
        backpackList.pop_back();
        moved = true;
    }
    if (moved) player->PlayerFloatingText(Localization::Get("Game/RECOVERED BACKPACK"));
    // A bag with ores left stays in the mine for another touch.
    if (!backpackList.empty()) return;
    // Keeps a further trigger from collecting the bag again.
    collected = true;
    if (MineManager* mine = Singleton<MineManager>::Instance())
        std::erase_if(mine->droppedBackpackLocationList, [this](const Ref<GameObject>& bag) { return bag.get() == gameObject(); });
    Destroy(gameObject());
}

}  // namespace lodestar
