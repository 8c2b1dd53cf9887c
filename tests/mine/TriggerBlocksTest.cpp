/*
 * Walks the miner of a small mine onto painted station cells and checks what the O2, fuel, store
 * and rocket blocks do on entry, while he stays and after he leaves. The tests change the level,
 * player and tank state by hand, move him with Visit and Leave, then read the tanks, cash, buttons
 * and recorded sounds. Contact is noticed in a physics step, so state has to be set before the
 * step that should see it. Two further tests look at the blocks of the generated mine and at how
 * the respawn pad chooses the start point.
 */
#include "mine/FuelBlock.h"
#include "mine/MineGameFixture.h"
#include "mine/O2Block.h"
#include "mine/RespawnBlock.h"
#include "mine/RocketBlock.h"
#include "mine/StoreBlock.h"
#include "movement/RespawnPoint.h"
#include "player/PriceSheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using E = TileOre_ENUM;

class TriggerBlocks : public MineGame {
protected:
    // The stations stand two columns apart, so this fixture paints nothing between them. The
    // rocket test relies on that when it visits kRocket + 1.
    static constexpr int kO2 = kLeft + 2, kFuel = kLeft + 4, kStore = kLeft + 6, kRocket = kLeft + 8;

    // The base set-up comes first because painting needs its mine. The sounds are cleared last,
    // after a step with the new stations, so the lists the tests compare hold only what their own
    // visits caused.
    void SetUp() override {
        MineGame::SetUp();
        PaintItem(kFloorRow, kO2, TileItem_ENUM::O2Station);
        PaintItem(kFloorRow, kFuel, TileItem_ENUM::FuelStation);
        PaintItem(kFloorRow, kStore, TileItem_ENUM::Store);
        PaintItem(kFloorRow, kRocket, TileItem_ENUM::Rocket);
        StepPhysics();
        sounds().Clear();
    }
    // Steps into a cell and lets the physics see it.
    void Visit(int column, int steps = 1) {
        // With more than one step the miner stays in the cell, which separates effects of entering
        // from effects that repeat.
        StandAt(kFloorRow, column);
        StepPhysics(steps);
    }
    // Column kLeft carries none of the four stations. Leaving includes a physics step, so the exit
    // has taken effect when this returns, and a later Visit counts as a new entry.
    void Leave() { Visit(kLeft); }
    int Price(E ore) const { return PriceSheet::OrePrice[static_cast<size_t>(ore)]; }
};

// The mine's facilities, as generation paints them, carry their blocks.
TEST_F(TriggerBlocks, TheGeneratedMinesFacilitiesCarryTheirBlocks) {
    // Without this count the test would pass on a mine that has no facilities at all, since the
    // checks inside the switch would never run.
    int found = 0;
    for (int r = 0; r < ts().RowCount(); ++r)
        for (int c = 0; c < ts().ColumnCount(); ++c) {
            const TileData* tile = ts().GetTile(r, c);
            // The floor row is skipped because SetUp painted its own stations there, and they
            // would raise the count. The null check has to come before the flags are read.
            if (tile == nullptr || !TileFlags::TileIsItem(tile->userFlags) || r == kFloorRow) continue;
            const GameObject* object = tile->gameObject.get();
            switch (static_cast<TileItem_ENUM>(TileFlags::GetTileItemType(tile->userFlags))) {
                case TileItem_ENUM::Store: EXPECT_NE(object->GetComponent<StoreBlock>(), nullptr); break;
                case TileItem_ENUM::O2Station: EXPECT_NE(object->GetComponent<O2Block>(), nullptr); break;
                case TileItem_ENUM::Rocket: EXPECT_NE(object->GetComponent<RocketBlock>(), nullptr); break;
                case TileItem_ENUM::Respawn: {
                    // The pad is the respawn point as well as the start.
                    EXPECT_NE(object->GetComponentInChildren<RespawnBlock>(), nullptr);
                    EXPECT_EQ(RespawnPoint::currentRespawnPoint.get(), object->GetComponent<RespawnPoint>());
                    // The start is the pad's cell centre: the hub stands the miner 0.25 below it, on the floor.
                    EXPECT_EQ(manager->respawnPoint, TileIndex(r, c));
                    EXPECT_EQ(manager->startLevel, r);
                    EXPECT_EQ(manager->startPoint, Centre(r, c));
                    break;
                }
                // This continues the column loop, not the switch, so other items bypass the count
                // below.
                default: continue;
            }
            ++found;
        }
    EXPECT_EQ(found, 4);
}

TEST_F(TriggerBlocks, TheO2StationRefillsOncePerVisit) {
    o2->O2Remaining = 10.0f;
    o2->shownPopup25 = true;
    Visit(kO2);
    EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
    EXPECT_FALSE(o2->shownPopup25);
    EXPECT_TRUE(hud->SaveButton->activeSelf());
    EXPECT_EQ(Played(), std::vector<std::string>{"O2Refill"});

    // Staying refills nothing more.
    o2->O2Remaining = 10.0f;
    // The tank was lowered by hand without leaving the cell. If it still reads 10 after five more
    // steps, the refill depends on entering and not on standing there.
    StepPhysics(5);
    EXPECT_EQ(o2->O2Remaining, 10.0f);
    EXPECT_EQ(Played().size(), 1u);

    Leave();
    EXPECT_FALSE(hud->SaveButton->activeSelf());
    // Back in with a full tank and dead: the refill and its sound again.
    o2->O2Remaining = o2->currO2TankSize;
    player->playerDead = true;
    Visit(kO2);
    // Played() still holds the first visit's sound. The tank was already full this time, so the
    // second entry in the list is the evidence that the block acted again.
    EXPECT_EQ(Played(), (std::vector<std::string>{"O2Refill", "O2Refill"}));
}

TEST_F(TriggerBlocks, NoSaveButtonWhereNothingIsSaved) {
    // Exactly one of the two flags is set in each pass: the tutorial first, then the challenge.
    // The Leave at the end makes the second pass a new entry, without which its tank would stay at
    // 10.
    for (bool tutorial : {true, false}) {
        level->tutorialLevel = tutorial;
        level->challengeLevel = !tutorial;
        o2->O2Remaining = 10.0f;
        Visit(kO2);
        EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
        EXPECT_FALSE(hud->SaveButton->activeSelf());
        Leave();
    }
}

TEST_F(TriggerBlocks, TheFuelStationRefillsOncePerVisit) {
    fuel->fuelRemaining = 5.0f;
    Visit(kFuel);
    EXPECT_EQ(fuel->fuelRemaining, fuel->currFuelTankSize);
    EXPECT_EQ(Played(), std::vector<std::string>{"FuelRefill"});
    fuel->fuelRemaining = 5.0f;
    StepPhysics(5);
    EXPECT_EQ(fuel->fuelRemaining, 5.0f);
    Leave();
    Visit(kFuel);
    EXPECT_EQ(fuel->fuelRemaining, fuel->currFuelTankSize);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(TriggerBlocks, TheStoreSellsOnEveryPhysicsStep) {
    inventory->cash = 0;
    backpack->backpackList = {E::Iron, E::Gold};
    Visit(kStore);
    EXPECT_TRUE(backpack->backpackList.empty());
    EXPECT_EQ(inventory->cash, Price(E::Iron) + Price(E::Gold));
    EXPECT_TRUE(shop->shopButton->activeSelf());

    // Ore picked up while standing there goes at the next step.
    backpack->AddToBackpack(E::Diamond, false, false, Vector3::zero());
    // One more step without leaving is enough here, unlike at the O2 and fuel stations, which wait
    // for a new entry.
    StepPhysics();
    EXPECT_TRUE(backpack->backpackList.empty());
    EXPECT_EQ(inventory->cash, Price(E::Iron) + Price(E::Gold) + Price(E::Diamond));
    // The two agree because cash started at 0 and nothing was spent in between.
    EXPECT_EQ(player->playerStats.totalCashEarned, inventory->cash);

    Leave();
    EXPECT_FALSE(shop->shopButton->activeSelf());
}

TEST_F(TriggerBlocks, TheStoreHoldsBackInMapModeAndForTheDead) {
    inventory->cash = 0;
    // One obstacle at a time: first the map is open and the player alive, then the map is closed
    // and the player dead. Either alone must stop the sale.
    for (bool mapMode : {true, false}) {
        SCOPED_TRACE(mapMode ? "map mode" : "dead");
        cameraFollow->mapMode = mapMode;
        player->playerDead = !mapMode;
        backpack->backpackList = {E::Silver};
        // Three steps, because the store tries to sell on every step and a block that held back
        // only on entry would be missed by one.
        Visit(kStore, 3);
        EXPECT_EQ(backpack->backpackList, std::vector<E>{E::Silver});
        EXPECT_EQ(inventory->cash, 0);
        EXPECT_FALSE(shop->shopButton->activeSelf());
        Leave();
    }
    // Alive again with the map closed, still standing there: the next step sells.
    cameraFollow->mapMode = false;
    player->playerDead = false;
    Visit(kStore);
    StepPhysics();
    // The silver is left over from the last pass. Two steps have run by now, yet the price counts
    // once, since the second finds the backpack empty.
    EXPECT_EQ(inventory->cash, Price(E::Silver));
}

TEST_F(TriggerBlocks, TheRocketOffersTheLaunchWhileTheCharacterStandsThere) {
    Visit(kRocket);
    EXPECT_TRUE(hud->LaunchButton->activeSelf());
    // Switched off by hand so that a block offering the launch on every step would show itself by
    // turning the button on again. It is switched back on below so that leaving has something to
    // hide.
    hud->LaunchButton->SetActive(false);
    StepPhysics(2);
    EXPECT_FALSE(hud->LaunchButton->activeSelf()) << "on entering, not on every step";
    hud->LaunchButton->SetActive(true);
    Leave();
    EXPECT_FALSE(hud->LaunchButton->activeSelf());
    // The cell next to it is not the rocket's.
    Visit(kRocket + 1);
    EXPECT_FALSE(hud->LaunchButton->activeSelf());
}

// A saved location counts only strictly inside the centres of the first and last cells; the tutorial
// and challenge levels read none.
TEST_F(TriggerBlocks, TheRespawnPadsStartPointTable) {
    // Row 0 is the top row and y falls as rows grow, so near is the upper left corner and far the
    // lower right. That is why the case just inside adds 0.01 to x but subtracts it from y.
    const Vector3 near = Centre(0, 0);
    const Vector3 far = Centre(ts().RowCount() - 1, ts().ColumnCount() - 1);
    const Vector3 inside = Centre(20, 30);
    const Vector3 pad = Centre(kFloorRow, kLeft + 1);
    // The fallback start lies one unit above the pad's own position.
    const Vector3 padStart = pad + Vector3(0.0f, 1.0f, 0.0f);
    struct Case {
        const char* name;
        std::optional<Vector3> saved;
        bool tutorial;
        bool challenge;
        bool used;
    };
    const Case cases[] = {
        {"nothing saved", std::nullopt, false, false, false},
        {"inside", inside, false, false, true},
        {"just inside the first cell's centre", Vector3(near.x + 0.01f, near.y - 0.01f, 0.0f), false, false, true},
        {"on the first column's centre line", Vector3(near.x, inside.y, 0.0f), false, false, false},
        {"on the last column's centre line", Vector3(far.x, inside.y, 0.0f), false, false, false},
        {"on the first row's centre line", Vector3(inside.x, near.y, 0.0f), false, false, false},
        {"on the last row's centre line", Vector3(inside.x, far.y, 0.0f), false, false, false},
        {"left of the mine", Vector3(near.x - 5.0f, inside.y, 0.0f), false, false, false},
        {"below the mine", Vector3(inside.x, far.y - 5.0f, 0.0f), false, false, false},
        {"inside, in the tutorial", inside, true, false, false},
        {"inside, in a challenge", inside, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved location outlives a single case, so a case without one has to delete the key
        // and not merely skip saving.
        if (c.saved)
            SaveKeys::playerLocation.Save(*c.saved);
        else
            SaveKeys::playerLocation.Delete();
        level->tutorialLevel = c.tutorial;
        level->challengeLevel = c.challenge;
        GameObject* object = GameObject::Create("RespawnPad");
        object->transform()->SetPosition(pad);
        object->AddComponent<RespawnBlock>();
        engine->Step();
        // The respawn tile and start level come from the pad even when a saved location is used.
        // In the case "inside" only startPoint moves to the centre of cell (20, 30).
        EXPECT_EQ(manager->respawnPoint, ts().ClosestTileIndexFromWorld(padStart));
        EXPECT_EQ(manager->startLevel, manager->respawnPoint.row);
        EXPECT_EQ(manager->startPoint, c.used ? *c.saved : padStart);
        // The pad is removed so that the next case is decided by its own new block.
        Object::Destroy(object);
    }
}

}  // namespace
}  // namespace lodestar
