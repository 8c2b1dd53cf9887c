#include "player/PlayerMineWorld.h"

#include "mine/Dynamite.h"
#include "mine/FOWRevealer.h"
#include "mine/ProspectorBot.h"
#include "mine/TeleportNode.h"
#include "mine/TeleportSurface.h"
#include "movement/CharacterTouchControls.h"
#include "movement/InputControlType.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "player/MiningLaserBullet.h"
#include "player/MiningLaserChargedBullet.h"
#include "scenes/MineToolsBuilder.h"
#include "ui/UIManager_HUD.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// The mine's tools used as in play: from the inventory, and the laser from the keyboard, by the game's
// character with the hub, the miner's body and the tools' pieces the level builds, in the mine's worked
// area.
class ToolsInPlay : public PlayerMineWorld {
protected:
    void SetUp() override {
        PlayerMineWorld::SetUp();
        keys = engine.Add(std::make_unique<InputSystem>());
    }
    void BuildPlayer() override {
        PlayerMineWorld::BuildPlayer();
        BuildScope build;
        auto* body = character->AddComponent<BoxCollider>();
        body->SetIsTrigger(true);
        body->SetSize(Vector3(1.2f, 2.4f, 1.0f));
        body->SetCenter(Vector3(0.0f, 0.7f, 0.0f));
        hud = Object::FindObjectOfType<UIManager_HUD>();
        for (Ref<GameObject>* button : {&hud->TeleportSurfaceButton, &hud->TeleportNodeButton}) {
            *button = GameObject::Create("TeleportButton");
            (*button)->AddComponent<Button>();
        }
        pad = MineToolsBuilder::AddTo(*player, *hud);
    }
    void Press(const Ref<GameObject>& button) { button->GetComponent<Button>()->onClick.Raise(); }
    void Give(InventoryItem_Enum item, int count = 1) { inventory->Row(item).num = count; }
    int Deaths() const { return player->playerStats.totalExplosionDeaths; }
    InputSystem& Keys() { return *keys; }
    InputSystem* keys = nullptr;
    UIManager_HUD* hud = nullptr;
    TeleportSurface* pad = nullptr;
};

TEST_F(ToolsInPlay, DynamiteDroppedFromTheBarBlastsTheRoomAndKillsTheMinerOnce) {
    Give(InventoryItem_Enum::Dynamite);
    LogCapture log;
    ASSERT_TRUE(inventory->Use(InventoryItem_Enum::Dynamite, player->GetPlayerTileIndex()));
    EXPECT_EQ(Held(InventoryItem_Enum::Dynamite), 0);
    ASSERT_EQ(Object::FindObjectsOfType<Dynamite>().size(), 1u);
    StepSeconds(5.5f);
    EXPECT_TRUE(Object::FindObjectsOfType<Dynamite>().empty());
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(health->Health(), 0);
    EXPECT_TRUE(log.Contains("Player killed by dynamite!"));
    // The room's walls, two cells out, are gone.
    for (const TileIndex cell : {TileIndex(kRow, kCol + 3), TileIndex(kRow, kCol - 3), TileIndex(kRow + 3, kCol)})
        EXPECT_TRUE(EmptyAt(cell.row, cell.column)) << cell.row << " " << cell.column;
}

TEST_F(ToolsInPlay, ABotFromTheBarLightsTheFogForTenSeconds) {
    Give(InventoryItem_Enum::ProspectorBot);
    ASSERT_TRUE(inventory->Use(InventoryItem_Enum::ProspectorBot, player->GetPlayerTileIndex()));
    engine.Step();
    const std::vector<ProspectorBot*> bots = Object::FindObjectsOfType<ProspectorBot>();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0]->GetComponentInChildren<FOWRevealer>()->range, Vector2(5.0f, 5.0f));
    EXPECT_EQ(player->playerStats.mapMined, 0) << "the bag's bot is not a map find";
    StepSeconds(10.1f);
    EXPECT_TRUE(Object::FindObjectsOfType<ProspectorBot>().empty());
}

// The pad stands four cells from the respawn point, hidden until the first node; the display's
// buttons take the miner down to the node and back.
TEST_F(ToolsInPlay, ATeleporterFromTheBarJoinsThePadAndANodeInTheMine) {
    const TileIndex respawn = manager->respawnPoint;
    const int column = respawn.column >= ts().ColumnCount() / 2 ? respawn.column + 4 : respawn.column - 4;
    const Vector3 padAt = ts().WorldPositionFromTileIndex(respawn.row, column);
    EXPECT_EQ(pad->transform()->position(), padAt);
    EXPECT_FALSE(pad->gameObject()->activeSelf());
    EXPECT_EQ(inventory->surfaceTeleporter.get(), pad->gameObject());

    Give(InventoryItem_Enum::Teleporter);
    const TileIndex node(kRow, kCol + 1);
    ASSERT_TRUE(inventory->Use(InventoryItem_Enum::Teleporter, node));
    EXPECT_TRUE(pad->gameObject()->activeSelf()) << "the first node shows the pad";
    ASSERT_TRUE(pad->node);
    const Vector3 nodeAt = ts().WorldPositionFromTileIndex(node);
    EXPECT_EQ(pad->node->transform()->position(), nodeAt);

    character->transform()->SetPosition(padAt);
    engine.RunFrames(3);
    // The display stays hidden behind the new mine's messages; the pad has the miner all the same.
    ASSERT_TRUE(pad->col);
    Press(hud->TeleportSurfaceButton);
    EXPECT_EQ(character->transform()->position(), nodeAt);
    engine.RunFrames(3);
    ASSERT_TRUE(pad->node->GetComponent<TeleportNode>()->col);
    Press(hud->TeleportNodeButton);
    EXPECT_EQ(character->transform()->position(), padAt);
}

// The keyboard's K works the touch controls' laser button: a tap fires a normal shot, a hold of two
// seconds with the charge upgrade a full one.
TEST_F(ToolsInPlay, TheLaserFromTheKeyboardBreaksATileOrBoresATunnel) {
    AddPlayerInput(character);
    controller->controllerActive = true;
    controller->ChangeInputType(InputControlType::TOUCH_CONTROLS);
    Give(InventoryItem_Enum::MiningLaser);
    // On the room's floor, facing the solid ground beyond its right wall.
    const int row = kRow + 2;
    StandIn({row, kCol});
    auto tap = [&](int frames) {
        Keys().InjectKey(KeyCode::K, true);
        engine.RunFrames(frames);
        Keys().InjectKey(KeyCode::K, false);
        engine.RunFrames(2);
    };
    tap(3);
    StepSeconds(1.5f);
    EXPECT_TRUE(EmptyAt(row, kCol + 3)) << "the normal shot's tile";
    EXPECT_FALSE(EmptyAt(row, kCol + 4));

    Give(InventoryItem_Enum::MiningLaserCharge);
    tap(130);
    StepSeconds(2.0f);
    for (int c = kCol + 4; c <= kCol + 30; ++c) EXPECT_TRUE(EmptyAt(row, c)) << c;
    EXPECT_TRUE(Object::FindObjectsOfType<MiningLaserChargedBullet>().empty());
}

}  // namespace
}  // namespace lodestar
