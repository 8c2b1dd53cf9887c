#include "mine/StoreBlock.h"

#include "platform/physics/Collider.h"
#include "player/PlayerManager.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_Shop.h"

namespace lodestar {

void StoreBlock::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("Player")) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || player->playerDead) return;
    // While the map is shown the store holds back, and its button stays as the map left it.
    CameraFollow2D* camera = Singleton<CameraFollow2D>::Instance();
    if (camera != nullptr && camera->mapMode) return;
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->ShowShopButton();
    player->SellBackpack();
}

void StoreBlock::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->HideShopButton();
}

}  // namespace lodestar
