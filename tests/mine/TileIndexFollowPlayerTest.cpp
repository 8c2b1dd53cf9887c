/*
 * Checks that a marker keeps to the centre of the cell the player's character stands in. The mine
 * layer and the player component are wired by hand, then each move of the character is followed by
 * one engine step, after which the marker is compared with the expected centre.
 */
#include "mine/TileIndexFollowPlayer.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/PlayerManager.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(MineTileIndexFollowPlayer, SitsOnTheCentreOfThePlayersCell) {
    Engine engine;
    auto* tiles = GameObject::Create("Tile Systems")->AddComponent<TileSystemManager>();
    auto* mine = GameObject::Create("Mine Tile System")->AddComponent<TileSystem>();
    mine->CreateSystem(1, 1, 1, 10, 10, 30, 30);
    tiles->MineTileSystem = mine;
    GameObject* character = GameObject::Create("Character");
    auto* player = GameObject::Create("Player")->AddComponent<PlayerManager>();
    player->characterGO = character;
    auto* marker = GameObject::Create("Marker")->AddComponent<TileIndexFollowPlayer>();

    // Raised by 0.2 the body at y -5.9 stands in row 5, not row 6.
    character->transform()->SetPosition({3.4f, -5.9f, 0.0f});
    engine.Step();
    EXPECT_EQ(player->GetPlayerTileIndex(), TileIndex(5, 3));
    EXPECT_EQ(marker->transform()->position(), Vector3(3.5f, -5.5f, 0.0f));
    // Column 7 spans x from 7 to 8 and row 0 spans y from 0 to -1, hence the centre (7.5, -0.5).
    character->transform()->SetPosition({7.9f, -0.5f, 0.0f});
    engine.Step();
    EXPECT_EQ(marker->transform()->position(), Vector3(7.5f, -0.5f, 0.0f));
}

}  // namespace
}  // namespace lodestar
