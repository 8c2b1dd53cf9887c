#include "mine/Ore.h"

#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

#include <algorithm>

namespace lodestar {

void Ore::OpenBox() {
    if (type != TileOre_ENUM::Box && type != TileOre_ENUM::BigBox) return;
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr) {
        const Vector3 position = transform()->position();
        if (type == TileOre_ENUM::BigBox)
            mine->OpenBigBox(Random::Range(7, 14), position);
        else
            mine->OpenBox(1, position);
        std::erase_if(mine->oreLocationList, [this](const Ref<GameObject>& pickup) { return pickup.get() == gameObject(); });
    }
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) player->playerStats.IncrementOre(type);
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideOpenButton();
    Destroy(gameObject());
}

}  // namespace lodestar
