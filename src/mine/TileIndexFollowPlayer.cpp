/*
 * Each Update takes the position from PlayerManager; while there is none, the object stays where
 * it was.
 */
#include "mine/TileIndexFollowPlayer.h"

#include "platform/core/Transform.h"
#include "player/PlayerManager.h"

namespace lodestar {

void TileIndexFollowPlayer::Update() {
    if (PlayerManager* player = Singleton<PlayerManager>::Instance())
        transform()->SetPosition(player->GetPlayerTileIndexWorldPosition());
}

}  // namespace lodestar
