#include "mine/TileIndexFollowPlayer.h"

#include "platform/core/Transform.h"

namespace lodestar {

void TileIndexFollowPlayer::Update() {
    if (playerTileIndexWorldPosition) transform()->SetPosition(playerTileIndexWorldPosition());
}

}  // namespace lodestar
