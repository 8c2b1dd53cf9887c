/*
 * Sends the character model the callbacks of its animation clips and checks their effect on the
 * mine, the oxygen, the pickaxe models, the ragdoll and the footstep effects. Strikes are read
 * from the cells around the character, through their flags, their strikes left or whether they are
 * empty, and the pooled hit effect shows which face was struck. One test sends nothing itself: it
 * holds the mine button and lets the running controller and clips produce the strikes. The last
 * covers the logger that writes down state changes.
 */
#include "movement/PlayerModelAnimator.h"
#include "platform/core/Log.h"
#include "player/AnimationEvents.h"
#include "player/AnimationLogger.h"

#include <map>

#include "player/PlayerMineWorld.h"

namespace lodestar {
namespace {

using E = InventoryItem_Enum;

// The clip callbacks reach the model by name, as the animator sends them.
class AnimationEventsTest : public PlayerMineWorld {
protected:
    void SetUp() override {
        // The base class goes first, because it provides the player whose model is read next.
        PlayerMineWorld::SetUp();
        model = player->characterModelGO;
        events = model->GetComponent<AnimationEvents>();
        // With a single instance for each effect, the object that LastHitFrom finds by name is the
        // one the latest strike placed.
        ParticlePool::instance()->poolSize = 1;
    }
    void Send(const char* callback) { model->SendMessage(callback); }

    // Where the last hit effect showed, from a cell's centre: half a cell toward the striker.
    Vector3 LastHitFrom(TileIndex cell) const {
        const Transform* effect = ParticlePool::instance()->transform()->Find("GroundPickaxeHit meteor");
        // With no effect to be found, the far-off value makes the comparison fail instead of
        // reading through a null pointer.
        return effect != nullptr ? effect->position() - ts().WorldPositionFromTileIndex(cell) : Vector3(99, 99, 99);
    }

    GameObject* model = nullptr;
    AnimationEvents* events = nullptr;
};

constexpr float kHalf = 0.5f;

TEST_F(AnimationEventsTest, TheStrikeTargetAndSideTable) {
    // The side is measured from the centre of the struck cell, not from the character: a swing to
    // the right meets the next cell's left face, at x = -0.5.
    const Vector3 fromLeft(-kHalf, 0, 0), fromRight(kHalf, 0, 0), fromBelow(0, -kHalf, 0), fromAbove(0, kHalf, 0);
    // Rows count downward, so "up" is kRow - 1. A facing of 0 strikes left, like -1. A downward
    // strike normally takes the cell straight below, but 0.3 off centre and facing the near border
    // it takes the next column, {kRow + 1, kCol + 1}; facing away it does not. In a mountain edge
    // it takes the character's own cell.
    const struct {
        const char* what;
        const char* callback;
        int32_t facing;
        float dx;  // how far the character stands from its cell's centre
        bool standsInMountainEdge;
        TileIndex target;
        Vector3 side;
    } cases[] = {
        {"forward facing right", "AnimationMineForward", 1, 0.0f, false, {kRow, kCol + 1}, fromLeft},
        {"forward facing left", "AnimationMineForward", -1, 0.0f, false, {kRow, kCol - 1}, fromRight},
        {"forward not yet facing", "AnimationMineForward", 0, 0.0f, false, {kRow, kCol - 1}, fromRight},
        {"up", "AnimationMineUp", 1, 0.0f, false, {kRow - 1, kCol}, fromBelow},
        {"down", "AnimationMineDown", 1, 0.0f, false, {kRow + 1, kCol}, fromAbove},
        {"down at the border, facing across", "AnimationMineDown", 1, 0.3f, false, {kRow + 1, kCol + 1}, fromAbove},
        {"down at the border, facing back", "AnimationMineDown", -1, 0.3f, false, {kRow + 1, kCol}, fromAbove},
        {"down in a mountain edge", "AnimationMineDown", 1, 0.0f, true, {kRow, kCol}, fromAbove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyRoom({kRow, kCol}, 2);
        // All eight neighbours are painted anew for each case, so a strike on the wrong one shows
        // and no damage carries over from the case before.
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (dr != 0 || dc != 0) Paint(kRow + dr, kCol + dc, Mine(TileType_ENUM::Ground2));
        if (c.standsInMountainEdge) Paint(kRow, kCol, Mine(TileType_ENUM::MountainEdgeLeft));
        StandIn({kRow, kCol}, c.dx);
        facing->facing = c.facing;
        // Nine cells are recorded, the character's own among them. Exactly the target may change:
        // a strike that also marks a neighbour fails, as does one that marks nothing.
        std::map<std::pair<int, int>, int> before;
        for (int r = kRow - 1; r <= kRow + 1; ++r)
            for (int col = kCol - 1; col <= kCol + 1; ++col) before[{r, col}] = Flags(r, col);
        Send(c.callback);
        for (const auto& [cell, flags] : before) {
            const bool target = cell.first == c.target.row && cell.second == c.target.column;
            EXPECT_EQ(Flags(cell.first, cell.second) != flags, target) << cell.first << "," << cell.second;
        }
        const Vector3 side = LastHitFrom(c.target);
        EXPECT_NEAR(side.x, c.side.x, 1e-4f);
        EXPECT_NEAR(side.y, c.side.y, 1e-4f);
    }
}

TEST_F(AnimationEventsTest, EachStrikeSpendsTheDiggingOxygenFirstAndTheLastBreathStillDigs) {
    Paint(kRow, kCol + 1, Mine(TileType_ENUM::Ground2));
    const float full = o2->O2Remaining;
    Send("AnimationMineForward");
    EXPECT_FLOAT_EQ(o2->O2Remaining, full - o2->mineDecrement);

    // Not enough left for the swing: the character dies of it, and the swing still lands.
    o2->O2Remaining = 0.4f;
    const int before = StrikesLeft(kRow, kCol + 1);
    Send("AnimationMineForward");
    EXPECT_EQ(health->Health(), 0);
    EXPECT_EQ(StrikesLeft(kRow, kCol + 1), before - 1);

    // The dead neither breathe nor dig.
    player->KillPlayer();
    // Air is put back after the death, so that a swing without effect is due to the character
    // being dead and not to an empty tank.
    o2->O2Remaining = 10.0f;
    const int after = StrikesLeft(kRow, kCol + 1);
    for (const char* swing : {"AnimationMineForward", "AnimationMineUp", "AnimationMineDown"}) Send(swing);
    // Only the cell in front is counted below; for the swings up and down, the unchanged oxygen is
    // the evidence.
    EXPECT_EQ(o2->O2Remaining, 10.0f);
    EXPECT_EQ(StrikesLeft(kRow, kCol + 1), after);
}

TEST_F(AnimationEventsTest, TheGearDecidesWhichStoneBreaksAndHowHardThePickHits) {
    const struct {
        const char* what;
        std::function<void()> gear;
        bool fallingStone, fixedStone;
        bool groundInOneStrike;
    } cases[] = {
        {"a plain pickaxe", [] {}, false, false, false},
        {"the explosive tip", [&] { inventory->ExplosiveTipArmed = true; }, true, false, false},
        {"the stone pickaxe", [&] { inventory->Row(E::StonePickaxe).num = 1; }, true, false, false},
        {"the zirconia pickaxe", [&] { inventory->Row(E::ZirconiaPickaxe).num = 1; }, true, true, false},
        {"an energy drink", [&] {
             // Flag and strength are separate fields, so the case sets both. The strength adds to
             // a base of 1 and is what brings the ground down in one strike.
             inventory->EnergyDrinkActive = true;
             inventory->energyDrinkStrength = PlayerInventory::energyDrinkStrengthAdder;
         },
         true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<TileType_ENUM, bool> stones[] = {{TileType_ENUM::StoneFall, c.fallingStone},
                                                         {TileType_ENUM::StoneNoFall, c.fixedStone},
                                                         {TileType_ENUM::Ground3, true}};
        for (auto [kind, breakable] : stones) {
            // All gear is cleared before each stone and then the case's own is applied, so nothing
            // is left over from the previous case or strike.
            for (E item : {E::StonePickaxe, E::ZirconiaPickaxe}) inventory->Row(item).num = 0;
            inventory->ExplosiveTipArmed = false;
            inventory->EnergyDrinkActive = false;
            inventory->energyDrinkStrength = 0;
            c.gear();
            Paint(kRow, kCol + 1, Mine(kind));
            const int flags = Flags(kRow, kCol + 1);
            Send("AnimationMineForward");
            // A changed flag means that the strike counted, not that the cell is gone; whether it
            // was emptied is asked separately after the loop.
            EXPECT_EQ(Flags(kRow, kCol + 1) != flags, breakable) << static_cast<int>(kind);
        }
        // This reads the cell left by the last entry of stones, Ground3, after its single strike.
        // That entry must stay last.
        EXPECT_EQ(EmptyAt(kRow, kCol + 1), c.groundInOneStrike) << "strength " << 1 + inventory->energyDrinkStrength;
    }
}

TEST_F(AnimationEventsTest, TheSwingPutsThePickaxeInItsHandAndTheOtherCallbacksKeepStill) {
    // The laser is switched on first, so that the check below proves the pickaxe callback puts it
    // away.
    player->EnableRightMiningLaser();
    Send("EnableLeftPickaxe");
    EXPECT_TRUE(player->pickaxeLeftGO->activeSelf());
    EXPECT_FALSE(player->pickaxeRightGO->activeSelf());
    EXPECT_FALSE(player->mineLaserRightGO->activeSelf());
    EXPECT_FALSE(player->pickaxeBackGO->activeSelf());
    Send("EnableRightPickaxe");
    EXPECT_TRUE(player->pickaxeRightGO->activeSelf());
    EXPECT_FALSE(player->pickaxeLeftGO->activeSelf());

    Paint(kRow, kCol + 1, Mine(TileType_ENUM::Ground2));
    const int flags = Flags(kRow, kCol + 1);
    const float air = o2->O2Remaining;
    // These callbacks exist but change nothing: DisablePickaxe leaves the pickaxe in the hand, and
    // the laser ones neither dig nor use air.
    for (const char* still : {"DisablePickaxe", "AnimationMineLaserForward", "AnimationMineLaserUp", "AnimationMineLaserDown"})
        Send(still);
    EXPECT_TRUE(player->pickaxeRightGO->activeSelf());
    EXPECT_EQ(Flags(kRow, kCol + 1), flags);
    EXPECT_EQ(o2->O2Remaining, air);
}

TEST_F(AnimationEventsTest, TheDeathClipDropsTheBodyAndFootfallsPuffAndSound) {
    auto* animator = character->GetComponentInChildren<PlayerModelAnimator>();
    Send("AnimationDeathRagdoll");
    EXPECT_TRUE(animator->ragdollEnabled());

    Send("AnimationStepForward");
    EXPECT_EQ(Played(), std::vector<std::string>{"Footsteps"});
    // The puff has to exist before the next lines look into it, so a missing one ends the test
    // here.
    ASSERT_TRUE(events->walkSmokeParticleInstance);
    EXPECT_TRUE(events->walkSmokeParticleInstance->activeSelf());
    EXPECT_EQ(events->walkSmokeParticleInstance->transform()->position(), events->walkSmokeParticleTransform->position());
}

TEST_F(AnimationEventsTest, HoldingTheMineButtonDownDigsTheFloorOneStrikePerSwing) {
    // Solid floor under the room, and the character set down on it.
    for (int c = kCol - 2; c <= kCol + 2; ++c) Paint(kRow + 3, c, Mine(TileType_ENUM::Ground2));
    // Row kRow + 2 is directly above the painted floor. The half second that follows lets the
    // character come to rest, and the test stops unless it is idle, since the strike times below
    // count from there.
    StandIn({kRow + 2, kCol});
    controller->controllerActive = true;
    StepSeconds(0.5f);
    ASSERT_EQ(controller->State(), CharacterState::IDLE);
    const int strikes = StrikesLeft(kRow + 3, kCol);
    input->SetMineButtonHeld(true);
    input->SetY(-1.0f);
    // A swing is 0.4 s with its strike at 0.133 s: two strikes in the first 0.6 s.
    StepSeconds(0.6f);
    EXPECT_EQ(controller->MineState(), CharacterMineState::MINEDOWN);
    EXPECT_EQ(StrikesLeft(kRow + 3, kCol), strikes - 2);
    // Six seconds hold fifteen more swings, more than the cell has strikes left.
    StepSeconds(6.0f);
    EXPECT_TRUE(EmptyAt(kRow + 3, kCol)) << "dug through";
    EXPECT_GT(player->playerStats.totalTilesMined, 0);
}

TEST_F(AnimationEventsTest, TheLoggerNamesEachStateAndThePreviousOne) {
    character->AddComponent<AnimationLogger>();
    // Gives the newly added logger a frame to start in before the events are raised. The capture
    // opens afterwards, so it holds only their lines.
    engine.Step();
    LogCapture log;
    // The new state comes first and the previous one second, which is the order of the logged
    // "JUMPING(IDLE)".
    controller->CharacterAnimationEvent.Raise(CharacterState::JUMPING, CharacterState::IDLE);
    controller->CharacterMineAnimationEvent.Raise(CharacterMineState::MINEFORWARD, CharacterMineState::IDLE);
    EXPECT_EQ(log.Lines(LogLevel::Info), (std::vector<std::string>{"JUMPING(IDLE)", "MINE: MINEFORWARD(IDLE)"}));
}

}  // namespace
}  // namespace lodestar
