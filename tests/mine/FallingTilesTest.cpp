/*
 * Takes the ground away from under stones, bridges, ladders and loose objects and checks how they
 * warn, fall, hit things and come to rest. A test paints tiles, steps once so that they start,
 * empties cells and then lets the stones go through the manager, because a resting stone is
 * switched off and does not look for itself. While a stone falls, its tile entry moves with it
 * from cell to cell, and on landing the object and the grid must agree again. Each test works in
 * columns of its own choosing around row 55, and loops use a fresh column for each case.
 */
#include "mine/FallDelay.h"
#include "mine/FallDelay_Bridge.h"
#include "mine/FallDelay_NonTile.h"
#include "mine/FallDelay_Tutorial.h"
#include "mine/FallingTileLook.h"
#include "mine/MineWorkFixture.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "player/SimpleHealth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lodestar {
namespace {

constexpr int kRow = 55, kCol = 60;
constexpr int kStone = static_cast<int>(TileType_ENUM::StoneFall);
constexpr int kSupport = static_cast<int>(TileItem_ENUM::Support);
constexpr int kBridge = static_cast<int>(TileItem_ENUM::Bridge);

// Falling tiles in the worked mine: columns are painted, the stones' starts run, and then the cells
// under them are taken away by hand or by digging.
class FallingTiles : public MineWork {
protected:
    FallDelay* StoneAt(int r, int c) const {
        // Gives null for a cell outside the grid, without an object or without a falling part.
        // Ladders carry the same component, so this finds them as well.
        const TileData* tile = ts().GetTile(r, c);
        return tile != nullptr && tile->gameObject ? tile->gameObject->GetComponent<FallDelay>() : nullptr;
    }
    void PaintStones(int c, std::initializer_list<int> rows) {
        // Painting alone does not start the stones; the next engine step does, so values such as
        // fallDelay can still be set in between.
        for (const int r : rows) Paint(r, c, Mine(TileType_ENUM::StoneFall));
    }
    // Every falling-stone object in the scene, and the stone tiles of the mine: each tile's object is
    // its own, sits at its cell and knows its cell.
    void ExpectEveryStoneInItsCell() {
        // Counts the stone tiles while checking them, then compares with the number of falling
        // components in the scene. A ladder has such a component but is no stone tile, so call
        // this only where stones are the falling tiles. Positions are compared exactly, so every
        // stone must have come to rest.
        int tiles = 0;
        for (int r = 0; r < ts().RowCount(); ++r)
            for (int c = 0; c < ts().ColumnCount(); ++c) {
                if (Type(r, c) != kStone) continue;
                ++tiles;
                FallDelay* stone = StoneAt(r, c);
                ASSERT_NE(stone, nullptr) << r << " " << c;
                EXPECT_EQ(stone->currentTileIndex, TileIndex(r, c));
                EXPECT_EQ(stone->transform()->position(), ts().WorldPositionFromTileIndex(r, c));
                EXPECT_FALSE(stone->fall);
                EXPECT_FALSE(ts().GetTile(r, c)->lookHidden) << "the layer draws a resting stone";
            }
        EXPECT_EQ(static_cast<int>(Object::FindObjectsOfType<FallDelay>().size()), tiles) << "no orphaned stone objects";
    }
    // A character the stones can hit: tagged and layered as the player, with a trigger body and health.
    SimpleHealth* MakeCharacterTouchable(TileIndex cell) {
        GameObject* character = player->characterGO.get();
        character->tag = "Player";
        character->layer = LayerMask::NameToLayer("Player");
        // Lowered by 0.25 and with its box centred 0.225 higher, the body spans from 0.5 below the
        // cell's centre to 0.45 above it, so it stands on the cell's floor and stays inside the
        // cell.
        character->transform()->SetPosition(ts().WorldPositionFromTileIndex(cell) - Vector3(0.0f, 0.25f, 0.0f));
        // Each call adds another box and another health component, so a test that calls this
        // repeatedly must destroy the earlier pair first.
        auto* body = character->AddComponent<BoxCollider>();
        body->SetIsTrigger(true);
        body->SetSize(Vector3(0.7f, 0.95f, 1.0f));
        body->SetCenter(Vector3(0.0f, 0.225f, 0.0f));
        auto* health = character->AddComponent<SimpleHealth>();
        health->zeroHealthAction = ZeroHealthAction::RESPAWN;
        return health;
    }
    int Count(const std::string& group) {
        int n = 0;
        for (const std::string& played : Played()) n += played == group ? 1 : 0;
        return n;
    }
};

TEST_F(FallingTiles, AColumnOfStonesFollowsTheDugStoneDownAndComesToRestInOrder) {
    // From the top: the roof, stones A, B and C, stone D on the ground, then the ground goes and two
    // empty cells are left above the floor.
    PaintStones(kCol, {kRow - 4, kRow - 3, kRow - 2, kRow - 1});
    engine.Step();
    for (const int r : {kRow - 4, kRow - 3, kRow - 2, kRow - 1}) EXPECT_FALSE(StoneAt(r, kCol)->enabled()) << "at rest";
    Empty(kRow, kCol);
    Empty(kRow + 1, kCol);
    const Ref<GameObject> dug = StoneAt(kRow - 1, kCol)->gameObject();
    // Kept to tell the stones apart: the types in the grid would look the same if the stones had
    // changed places.
    const Ref<GameObject> a = StoneAt(kRow - 4, kCol)->gameObject();

    // Digging D both removes it and sets the column above it moving. Emptying the two cells before
    // it was not enough, as the stones are switched off at rest.
    ASSERT_TRUE(manager->DestroyTileAtIndex({kRow - 1, kCol}, true, false));
    engine.Step();
    EXPECT_FALSE(dug) << "the dug stone is gone";
    StepSeconds(12.0f);

    for (int r = kRow - 5; r <= kRow + 2; ++r)
        EXPECT_EQ(Type(r, kCol), r == kRow - 5 || r == kRow + 2 ? static_cast<int>(TileType_ENUM::Ground0)
                                 : r >= kRow - 1                ? kStone
                                                                : -1)
            << r;
    EXPECT_EQ(StoneAt(kRow - 1, kCol)->gameObject(), a.get()) << "the top stone ends on top";
    ExpectEveryStoneInItsCell();
    for (const int r : {kRow - 1, kRow, kRow + 1}) EXPECT_FALSE(StoneAt(r, kCol)->enabled()) << "switched off again";
}

TEST_F(FallingTiles, AMovingTileNeverSkipsACellWhateverTheFrameStep) {
    // 1/60 s, a slow 1/20 s and the longest step the clock gives (a third of a second).
    for (const float scale : {1.0f, 3.0f, 20.0f}) {
        SCOPED_TRACE(scale);
        // The scale also picks the column, 61, 63 and 80, so no run meets the stone or the shaft
        // of another.
        const int c = kCol + static_cast<int>(scale);
        PaintStones(c, {kRow - 6});
        engine.Step();
        for (int r = kRow - 5; r <= kRow + 2; ++r) Empty(r, c);
        FallDelay* stone = StoneAt(kRow - 6, c);
        // Without a delay, and with the fall started directly, the frames below measure movement
        // alone.
        stone->fallDelay = 0.0f;
        stone->Fall();
        Time::SetTimeScale(scale);
        std::vector<int> rows{kRow - 6};
        float lowest = stone->transform()->position().y, biggestStep = 0.0f, fastest = 0.0f;
        // The first frame is let through even if the stone is not switched on yet. After that the
        // loop ends when the stone switches itself off on landing.
        for (int frame = 0; frame < 400 && (stone->enabled() || frame == 0); ++frame) {
            engine.Step();
            const float y = stone->transform()->position().y;
            biggestStep = std::max(biggestStep, lowest - y);
            lowest = std::min(lowest, y);
            fastest = std::min(fastest, stone->velocity.y);
            // Each change of row is noted once, so a skipped cell leaves a gap in the list and a
            // step back up adds an extra entry.
            if (stone->currentTileIndex.row != rows.back()) rows.push_back(stone->currentTileIndex.row);
        }
        // Put back before the checks, as the time scale is shared and the next run's first step
        // should have the normal length.
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(rows, (std::vector<int>{kRow - 6, kRow - 5, kRow - 4, kRow - 3, kRow - 2, kRow - 1, kRow, kRow + 1,
                                          kRow + 2}));
        // 3 units a second times 0.033 seconds is 0.099. Even a frame of a third of a second
        // therefore moves the stone by less than a tenth of a cell, which is why no row can be
        // passed over.
        EXPECT_LE(biggestStep, 3.0f * 0.033f + 1e-4f) << "terminal velocity times the capped step";
        // The limit of 3 applies to the distance moved, not to the stored velocity, so the two
        // have to be checked separately.
        EXPECT_LT(fastest, -3.0f) << "the velocity itself keeps growing";
        EXPECT_EQ(stone->transform()->position(), ts().WorldPositionFromTileIndex(kRow + 2, c));
    }
}

TEST_F(FallingTiles, TheWarningComesOnlyWhenItShould) {
    const struct {
        const char* what;
        float delay;
        bool startsUnsupported;
        bool dust, sound;
    } cases[] = {
        {"dug out, no delay", 0.0f, false, false, false},
        {"dug out, a delay", 0.8f, false, true, true},
        {"unsupported from the start", 0.8f, true, true, false},
    };
    int c = kCol;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c += 2;
        // Emptied before the stone is painted, so its start already finds nothing beneath it.
        if (k.startsUnsupported) Empty(kRow, c);
        PaintStones(c, {kRow - 1});
        FallDelay* stone = StoneAt(kRow - 1, c);
        stone->fallDelay = k.delay;
        Forget();
        // Effects from earlier cases are still counted, so the check below looks at the increase.
        const int dust = Effects("RockfallDust");
        engine.Step();
        if (!k.startsUnsupported) {
            Empty(kRow, c);
            // Names the emptied cell; the stone that falls is the one above it.
            manager->MakeTilesFall({kRow, c});
        }
        const float top = stone->transform()->position().y;
        engine.Step();
        EXPECT_EQ(stone->startFallUpdate, k.startsUnsupported);
        EXPECT_EQ(Effects("RockfallDust"), dust + (k.dust ? 1 : 0));
        EXPECT_EQ(stone->GetComponent<FallingTileLook>()->shaking(), k.delay > 0.0f);
        // The sound belongs to ground that was taken away. A stone that starts unsupported shows
        // dust and trembles, but stays silent.
        EXPECT_EQ(Count("RockfallStart"), k.sound ? 1 : 0);
        EXPECT_EQ(stone->transform()->position().y < top, k.delay == 0.0f) << "falls in its first unsupported frame";
        if (k.delay > 0.0f) {
            // With a delay of 0.8 the stone is looked at near 0.75 and again near 0.85 seconds.
            // The margin of 0.05 is three frames, enough for the one or two frames already spent
            // since the delay began.
            StepSeconds(k.delay - 0.05f);
            EXPECT_EQ(stone->transform()->position().y, top) << "still trembling in its cell";
            StepSeconds(0.1f);
            EXPECT_LT(stone->transform()->position().y, top);
            EXPECT_FALSE(stone->GetComponent<FallingTileLook>()->shaking());
        }
        EXPECT_TRUE(ts().GetTile(stone->currentTileIndex)->lookHidden) << "the stone draws itself while it moves";
    }
}

TEST_F(FallingTiles, AStoneOnAFallingStoneFollowsWithoutAWarning) {
    PaintStones(kCol, {kRow - 2, kRow - 1});
    engine.Step();
    FallDelay* upper = StoneAt(kRow - 2, kCol);
    upper->Fall();
    const int dust = Effects("RockfallDust");
    // The wait is started on a stone that is already falling, and no engine step follows. The
    // checks thus see what the coroutine does at once: it leaves the fall alone and starts neither
    // a delay nor dust.
    upper->StartCoroutine(upper->WaitThenFall(upper->transform()->position()));
    EXPECT_TRUE(upper->fall);
    EXPECT_FALSE(upper->delaying);
    EXPECT_EQ(Effects("RockfallDust"), dust);
}

TEST_F(FallingTiles, ASupportColumnGrowsDownBehindALeavingStone) {
    // A support stands in the open cell over the stone; under the stone two cells are taken away.
    Empty(kRow - 4, kCol);
    // The support goes into a layer of its own, so it can share a cell with something in the main
    // layer.
    Paint(supports(), kRow - 4, kCol, ItemBrush(TileItem_ENUM::Support));
    PaintStones(kCol, {kRow - 3});
    // And a stone with nothing above it: nothing grows.
    PaintStones(kCol + 2, {kRow - 3});
    engine.Step();
    for (const int c : {kCol, kCol + 2}) {
        Empty(kRow - 2, c);
        Empty(kRow - 1, c);
        manager->MakeTilesFall({kRow - 2, c});
    }
    StepSeconds(6.0f);
    for (int r = kRow - 5; r <= kRow; ++r) {
        // The stone goes from row 52 to row 54. The support at row 51 grows into rows 52 and 53,
        // the cells the stone has left, and not into row 54, where it now lies.
        EXPECT_EQ(ItemIn(supports(), r, kCol), r >= kRow - 4 && r <= kRow - 2 ? kSupport : -1) << r;
        EXPECT_EQ(ItemIn(supports(), r, kCol + 2), -1) << r;
    }
    EXPECT_EQ(Type(kRow - 1, kCol), kStone);
    EXPECT_EQ(Type(kRow - 1, kCol + 2), kStone);
    ExpectEveryStoneInItsCell();
}

TEST_F(FallingTiles, AStoneKillsTheCharacterItFallsOnceAndOnlyWhenTheDeathTakesEffect) {
    const struct {
        const char* what;
        bool godMode, dead;
        int deaths;
    } cases[] = {{"alive", false, false, 1}, {"in god mode", true, false, 0}, {"already dead", false, true, 0}};
    int c = kCol;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        c += 3;
        // A stone over a shaft of two cells, the character standing at the bottom.
        PaintStones(c, {kRow - 3});
        engine.Step();
        Empty(kRow - 2, c);
        Empty(kRow - 1, c);
        SimpleHealth* health = MakeCharacterTouchable({kRow - 1, c});
        player->godModeActive = k.godMode;
        player->playerDead = k.dead;
        player->playerStats.totalStoneDeaths = 0;
        // Lets the new body and health run for a frame before the stone is released.
        engine.Step();
        Forget();
        LogCapture log;
        manager->MakeTilesFall({kRow - 2, c});
        // At no more than 3 units a second the stone needs many frames to pass through the body,
        // so one death here means that the repeated contact is not counted again.
        StepSeconds(4.0f);
        EXPECT_EQ(player->playerStats.totalStoneDeaths, k.deaths);
        EXPECT_EQ(Count("StoneDeath"), k.deaths);
        EXPECT_EQ(log.Contains("Player killed by Stone!"), k.deaths == 1);
        EXPECT_EQ(health->Health(), k.deaths == 1 ? 0 : health->MaxHealth());
        EXPECT_EQ(Type(kRow - 1, c), kStone) << "the stone falls through the character and lands";
        Object::Destroy(health);
        Object::Destroy(player->characterGO->GetComponent<BoxCollider>());
        // The step completes the removal, so the next case does not find the old body and health
        // beside its own.
        engine.Step();
    }
}

TEST_F(FallingTiles, AHelmetSpikeBreaksTheStoneInItsOwnContactAndTheCharacterLives) {
    PaintStones(kCol, {kRow - 3});
    engine.Step();
    Empty(kRow - 2, kCol);
    Empty(kRow - 1, kCol);
    SimpleHealth* health = MakeCharacterTouchable({kRow - 1, kCol});
    // A single spike, so that using it up shows as zero.
    inventory->Row(InventoryItem_Enum::HelmetSpike).num = 1;
    const Ref<GameObject> stone = StoneAt(kRow - 3, kCol)->gameObject();
    engine.Step();
    manager->MakeTilesFall({kRow - 2, kCol});
    // Ends as soon as the stone's object is gone. A stone that had landed instead would use up the
    // 300 frames and fail the check that follows.
    for (int frame = 0; frame < 300 && stone; ++frame) engine.Step();
    EXPECT_FALSE(stone) << "broken by the spike while it touched the character";
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(player->playerStats.totalStoneDeaths, 0);
    EXPECT_EQ(inventory->Row(InventoryItem_Enum::HelmetSpike).num, 0) << "spent";
    for (int r = kRow - 3; r <= kRow - 1; ++r) EXPECT_NE(Type(r, kCol), kStone) << r;
    StepSeconds(1.0f);
    // Breaking a stone in mid-fall must also clear the entry it was carrying; an entry left behind
    // would be a stone tile without its object.
    ExpectEveryStoneInItsCell();
}

TEST_F(FallingTiles, ALooseOreInTheWayIsSetOnTopOfTheStone) {
    PaintStones(kCol, {kRow - 3});
    engine.Step();
    Empty(kRow - 2, kCol);
    Empty(kRow - 1, kCol);
    GameObject* ore = GameObject::Create("Ore");
    ore->tag = "Ore";
    ore->layer = LayerMask::NameToLayer("Ore");
    ore->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow - 1, kCol));
    ore->AddComponent<SphereCollider>()->SetIsTrigger(true);
    FallDelay* stone = StoneAt(kRow - 3, kCol);
    manager->MakeTilesFall({kRow - 2, kCol});
    bool lifted = false;
    float stoneY = 0.0f;
    for (int frame = 0; frame < 300 && !lifted; ++frame) {
        const float before = ore->transform()->position().y;
        engine.Step();
        // Nothing else raises the ore, so the first frame in which it is higher is the one where
        // the stone met it.
        lifted = ore->transform()->position().y > before;
        stoneY = stone->transform()->position().y;
    }
    ASSERT_TRUE(lifted);
    // Set at the stone's height in the physics step, before the frame's fall step.
    EXPECT_NEAR(ore->transform()->position().y, stoneY + 1.0f, 0.11f);
    EXPECT_EQ(ore->transform()->position().x, ts().WorldPositionFromTileIndex(kRow - 1, kCol).x);
}

TEST_F(FallingTiles, ABridgeFallsWhenEitherEndLosesItsGround) {
    // Two bridges over pits; under the right end of the second a cell is dug away.
    for (const int c : {kCol, kCol + 4}) {
        Empty(kRow, c);
        Empty(kRow + 1, c);
        // Asked for at row 55, the bridge ends up in row 56, on ground that is still there. The
        // pit below it is dug only afterwards, since the bridge is to hang by its two ends.
        ASSERT_TRUE(manager->PlaceBridgeAtIndex({kRow, c}));
        Empty(kRow + 2, c);
        Empty(kRow + 3, c);
    }
    engine.Step();
    // The bridge at column 64 rests its right end on this cell, row 57 of column 65. The manager
    // is not told, so the bridge has to notice the loss by itself.
    Empty(kRow + 2, kCol + 5);
    StepSeconds(5.0f);
    // The open pit under its middle does not matter, as the cells at columns 59 and 61 are
    // untouched.
    EXPECT_EQ(ItemIn(bridges(), kRow + 1, kCol), kBridge) << "held at both ends";
    EXPECT_EQ(ItemIn(bridges(), kRow + 1, kCol + 4), -1);
    // One row down both ends stand on ground again (the dug cell's floor holds the right end).
    EXPECT_EQ(ItemIn(bridges(), kRow + 2, kCol + 4), kBridge);
    const TileData* landed = bridges().GetTile(kRow + 2, kCol + 4);
    ASSERT_TRUE(landed != nullptr && landed->gameObject);
    auto* bridge = landed->gameObject->GetComponent<FallDelay_Bridge>();
    EXPECT_FALSE(bridge->fall);
    EXPECT_EQ(bridge->currentTileIndex, TileIndex(kRow + 2, kCol + 4));
    // It stops where both ends are held again, without a snap; the layer draws it in its cell.
    EXPECT_NEAR(landed->gameObject->transform()->position().y, bridges().WorldPositionFromTileIndex(kRow + 2, kCol + 4).y,
                0.1f);
    EXPECT_FALSE(landed->lookHidden);
}

// Every climbing step of a placed ladder: its rungs and its top step.
std::vector<BoxCollider*> Steps(const FallDelay& ladder) { return ladder.gameObject()->GetComponentsInChildren<BoxCollider>(true); }
// Looks at the rungs and the top step together, so a single enabled one makes the ladder count as
// climbable.
bool AnyStepOn(const FallDelay& ladder) {
    for (const BoxCollider* step : Steps(ladder))
        if (step->enabled()) return true;
    return false;
}
const TopStepPlatform* TopStep(const FallDelay& ladder) { return ladder.gameObject()->GetComponentInChildren<TopStepPlatform>(true); }

TEST_F(FallingTiles, ALadderFallsThroughSupportsUnclimbableAndJoinsTheColumnItLandsOn) {
    // A ladder over two open cells that hold supports, a second ladder at the bottom on the floor.
    Paint(kRow - 3, kCol, ItemBrush(TileItem_ENUM::Ladder));
    Paint(kRow - 1, kCol, ItemBrush(TileItem_ENUM::Ladder));
    engine.Step();
    // Both ladders are looked up before the fall, because the grid position of the upper one
    // changes from row 52 to row 53.
    FallDelay* falling = StoneAt(kRow - 3, kCol);
    FallDelay* below = StoneAt(kRow - 1, kCol);
    ASSERT_NE(falling, nullptr);
    ASSERT_TRUE(falling->isLadder);
    Empty(kRow - 2, kCol);
    Paint(supports(), kRow - 2, kCol, ItemBrush(TileItem_ENUM::Support));
    manager->MakeTilesFall({kRow - 2, kCol});
    bool climbableWhileFalling = false;
    // Two frames are granted for the ladder to switch on; from then on it runs until the ladder
    // switches itself off.
    for (int frame = 0; frame < 600 && (falling->enabled() || frame < 2); ++frame) {
        engine.Step();
        // Checked only while the fall lasts, since the steps are meant to work before and after
        // it.
        if (falling->fall) climbableWhileFalling |= AnyStepOn(*falling);
    }
    EXPECT_FALSE(climbableWhileFalling);
    EXPECT_EQ(Item(kRow - 2, kCol), static_cast<int>(TileItem_ENUM::Ladder)) << "down through the support";
    EXPECT_TRUE(EmptyAt(kRow - 3, kCol));
    EXPECT_EQ(ItemIn(supports(), kRow - 2, kCol), kSupport) << "a ladder grows no support";
    EXPECT_EQ(StoneAt(kRow - 2, kCol), falling);
    // Half a unit above the cell's centre is its upper edge. A ladder is placed there, unlike a
    // stone, which rests at the centre.
    EXPECT_EQ(falling->transform()->position(), ts().WorldPositionFromTileIndex(kRow - 2, kCol) + Vector3(0.0f, 0.5f, 0.0f))
        << "at the top of its cell, as a placed ladder hangs";
    // Climbable again, and one ladder with the one below: only the new top keeps a top step.
    for (const BoxCollider* rung : Steps(*falling))
        if (rung->gameObject()->GetComponent<TopStepPlatform>() == nullptr) { EXPECT_TRUE(rung->enabled()); }
    EXPECT_TRUE(TopStep(*falling)->enabled());
    EXPECT_FALSE(TopStep(*below)->enabled());
    // The lower ladder's collider has to lead to the upper ladder's control, so that a climber is
    // handled by one control along the joined ladder.
    EXPECT_EQ(below->gameObject()->GetComponentInChildren<LadderCollider>()->control.get(),
              falling->gameObject()->GetComponent<LadderControl>());
}

TEST_F(FallingTiles, ALooseObjectDropsWhenTheGroundUnderItGoes) {
    Empty(kRow - 1, kCol);
    GameObject* bot = GameObject::Create("Bot");
    bot->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow - 1, kCol));
    auto* loose = bot->AddComponent<FallDelay_NonTile>();
    // With ground beneath it the object must not drift, so its position is compared exactly after
    // half a second.
    StepSeconds(0.5f);
    EXPECT_FALSE(loose->fall);
    EXPECT_EQ(bot->transform()->position(), ts().WorldPositionFromTileIndex(kRow - 1, kCol));
    Empty(kRow, kCol);
    Empty(kRow + 1, kCol);
    // One frame is enough and no call to the manager is needed: a loose object keeps checking the
    // ground itself.
    engine.Step();
    EXPECT_TRUE(loose->fall);
    StepSeconds(3.0f);
    EXPECT_FALSE(loose->fall);
    EXPECT_EQ(loose->velocity, Vector3::zero());
    // Rows 55 and 56 are open and row 57 is solid, so it comes to rest exactly at the centre of
    // row 56, two rows down.
    EXPECT_EQ(bot->transform()->position(), ts().WorldPositionFromTileIndex(kRow + 1, kCol));
}

TEST_F(FallingTiles, ATutorialStoneWarnsCarriesItsEntryAndRestsWhereTheSceneDropsIt) {
    // A prepared stone over a pit of two cells; the test stands in for the body that carries it.
    Empty(kRow - 1, kCol);
    Empty(kRow, kCol);
    GameObject* stone = GameObject::Create("TutorialStone");
    stone->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow - 2, kCol));
    Empty(kRow - 2, kCol);
    const Brush* look = Mine(TileType_ENUM::StoneNoFall);
    Paint(kRow - 2, kCol, look);
    auto* prepared = stone->AddComponent<FallDelay_Tutorial>();
    // Set before the first step, because the stone starts in that step and begins its delay there.
    prepared->fallDelay = 0.5f;
    Forget();
    engine.Step();
    EXPECT_TRUE(prepared->startFallUpdate) << "nothing under it at the start";
    EXPECT_TRUE(prepared->delaying);
    // Like any stone that is unsupported from the start, it warns without the sound.
    EXPECT_EQ(Count("RockfallStart"), 0);
    StepSeconds(0.6f);
    ASSERT_TRUE(prepared->fall);
    for (int frame = 0; frame < 200 && prepared->fall; ++frame) {
        // The component does not move the object; it follows where the object is. At 0.05 a frame
        // the two rows take about 40 of the 200 frames.
        stone->transform()->Translate(0.0f, -0.05f, 0.0f, Space::World);
        engine.Step();
    }
    EXPECT_FALSE(prepared->fall);
    // Either being switched off or no longer asking for fall updates counts as finished.
    EXPECT_FALSE(prepared->enabled() && prepared->doFallUpdate);
    // The test moved the object in small steps, so the exact position shows that landing snaps it
    // to the cell's centre.
    EXPECT_EQ(stone->transform()->position(), ts().WorldPositionFromTileIndex(kRow, kCol));
    // The same brush must now be at row 55 and the two rows above it empty, so the entry was moved
    // and not copied along the way.
    EXPECT_EQ(BrushAt(kRow, kCol), look) << "the entry came along";
    EXPECT_TRUE(EmptyAt(kRow - 2, kCol));
    EXPECT_TRUE(EmptyAt(kRow - 1, kCol));
}

}  // namespace
}  // namespace lodestar
