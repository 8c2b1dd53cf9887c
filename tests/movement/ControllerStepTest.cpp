/*
 * Each test here places a character in a small built world, sets its speed, state or buttons, lets
 * a few fixed steps of 0.05 s run and reads what they left behind. The open-floor tests look at
 * stuns, foot probes and the oxygen and fuel a step costs; the tunnel tests look at which mining
 * state the buttons, the facing and the rock nearby lead to. The last group checks what the
 * character takes over at its first step: a saved velocity and an input source. Order matters
 * throughout, since speeds and forced states have to be set just before the step that reads them.
 */
#include "MovementTestWorld.h"

#include "game/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SaveTestFolder.h"

#include <string>

namespace lodestar {
namespace {

using CS = CharacterState;
using MS = CharacterMineState;

// The world is built but nothing is placed or settled, so each test has to call Place itself
// before it steps.
class MovementFrameStep : public MovementWorld {
protected:
    void SetUp() override { Build(kOpenFloor); }
};

// Each stun type switches off input and then none, one or both axes of the movement. The test
// reads the distance moved, not the velocity, because a suspended axis shows in the position.
TEST_F(MovementFrameStep, StunTypesSuspendTheirHalfOfTheMovement) {
    struct Case {
        StunType stun;
        bool movesX, movesY;
    } cases[] = {{StunType::STOP_INPUT_ONLY, true, true},
                 {StunType::STOP_INPUT_AND_X_MOVEMENT, false, true},
                 {StunType::STOP_INPUT_AND_Y_MOVEMENT, true, false},
                 {StunType::STOP_INPUT_AND_ALL_MOVEMENT, false, false}};
    for (const Case& c : cases) {
        controller->stun = c.stun;
        Place(3.5f, -2.0f);
        // In one step of 0.05 s, 2 units a second give about 0.1 to the right and -1 gives 0.05
        // down before gravity adds to it. The limits 0.05 and -0.02 lie well inside both, so drag
        // and gravity cannot change the outcome.
        controller->SetVelocity(Vector2(2.0f, -1.0f));
        controller->Stun(1.0f);
        input->SetX(-1.0f);  // ignored while stunned
        Step();
        Vector3 moved = Position() - Vector3(3.5f, -2.0f, 0.0f);
        EXPECT_EQ(moved.x > 0.05f, c.movesX) << static_cast<int>(c.stun) << " x " << moved.x;
        EXPECT_EQ(moved.y < -0.02f, c.movesY) << static_cast<int>(c.stun) << " y " << moved.y;
        EXPECT_EQ(State(), CS::STUNNED);
        if (c.movesX) {
            // One step of air drag takes 2.0 to 2.0 x 0.94975 = 1.8995. An input of -1 that got
            // through would pull the speed far from this, so the close match also proves that the
            // input was ignored.
            EXPECT_NEAR(controller->Velocity().x, 2.0f * (1.0f - 1.005f * 0.05f), 1e-5f) << "coasts";
        }
        // The stun would last a whole second, or 20 steps. Forcing IDLE ends it early, so the next
        // stun type starts from an unstunned character.
        controller->ForceSetCharacterState(CS::IDLE);
        Step();
    }
}

// The stun of 0.02 s runs out inside the first step of 0.05 s. The state must still be seen for
// that one step and be gone in the next.
TEST_F(MovementFrameStep, AStunShorterThanTheStepStillShowsForOneStep) {
    Place(7.5f, kStandY);
    // This step lets the character settle on the floor, so that the state after the stun is IDLE
    // and not one of the airborne ones.
    Step();
    controller->Stun(0.02f);
    Step();
    EXPECT_EQ(State(), CS::STUNNED);
    Step();
    EXPECT_EQ(State(), CS::IDLE);
}

// Up to a fall speed of 3 the probes keep their rest length. From 3 to 15 the figures grow evenly
// with t = (speed - 3) / 12: at 7.5, t is 0.375, the length is 0.25 + 0.85 x 0.375 = 0.56875 and
// the start rises by 0.8 x 0.375 = 0.3. Nearly all the extra length therefore lies above the old
// start, and the reach below it grows only from 0.25 to 0.3.
TEST_F(MovementFrameStep, FeetProbesLengthenWithTheFallSpeed) {
    struct Case {
        float vy, distance, offsetY;
    } cases[] = {{5.0f, 0.25f, 0.0f},     {0.0f, 0.25f, 0.0f},     {-3.0f, 0.25f, 0.0f},
                 {-7.5f, 0.56875f, 0.3f}, {-12.0f, 0.8875f, 0.6f}, {-15.0f, 1.1f, 0.8f}};
    for (const Case& c : cases) {
        Place(3.5f, -1.0f);
        controller->SetVelocity(Vector2(0.0f, c.vy));
        Step();
        for (const RaycastCollider& foot : controller->feetColliders) {
            EXPECT_NEAR(foot.distance, c.distance, 1e-5f) << c.vy;
            EXPECT_NEAR(foot.offset.y, c.offsetY, 1e-5f) << c.vy;
        }
    }
}

// Gravity is off and the speeds are put on y, so each case reaches the charge with the speed it
// names. On x, drag would take 1.01 down to about 0.96 and hide the limit at 1.
TEST_F(MovementFrameStep, ChargesPerStateAndSpeed) {
    Physics::SetGravity(Vector3::zero());
    struct Case {
        const char* name;
        CS state;
        Vector2 velocity;
        // What one step of 0.05 s costs. Walking at 1.01 and sliding at 1.5 both pay 0.05, one
        // unit a second, so the speed opens the charge but does not scale it.
        float o2Spent, fuelSpent;
        bool elevatorHidden;
    } cases[] = {
        {"walking at 1 is still", CS::WALKING, {0.0f, 1.0f}, 0.0f, 0.0f, false},
        {"walking at 1.01 moves", CS::WALKING, {0.0f, 1.01f}, 0.05f, 0.0f, false},
        {"sliding", CS::SLIDING, {0.0f, -1.5f}, 0.05f, 0.0f, false},
        {"jumping pays even at rest", CS::JUMPING, {0.0f, 0.5f}, 2.0f, 0.0f, true},
        {"jetpack burns fuel", CS::JETPACK, {0.0f, 2.0f}, 0.0f, 0.5f, true},
        {"jetpack at rest", CS::JETPACK, {0.0f, 0.5f}, 0.0f, 0.0f, false},
        {"falling is free", CS::FALLING, {0.0f, -5.0f}, 0.0f, 0.0f, false},
        {"airborne is free", CS::AIRBORNE, {0.0f, 5.0f}, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        Place(3.5f, -2.0f);
        controller->SetVelocity(c.velocity);
        // An earlier case may have hidden the button, so it is shown again before each step.
        hud->ElevatorUpButton->SetActive(true);
        // The stores keep falling from case to case, so the cost is taken as a difference and not
        // from a fixed starting amount.
        float o2Before = o2->O2Remaining, fuelBefore = fuel->fuelRemaining;
        controller->ForceSetCharacterState(c.state);
        Step();
        // If the step had moved on to another state, the charge measured below would belong to
        // that one, so the test stops here.
        ASSERT_EQ(State(), c.state) << c.name;
        EXPECT_NEAR(o2Before - o2->O2Remaining, c.o2Spent, 1e-5f) << c.name;
        EXPECT_NEAR(fuelBefore - fuel->fuelRemaining, c.fuelSpent, 1e-5f) << c.name;
        // Rising, the feet do not touch the elevator buttons, so only the charge can hide them.
        if (c.velocity.y > 0.0f) {
            // Of the eight cases only sliding and falling move downward and are left out. A jump
            // or a burning jetpack hides the button; walking, being airborne or a jetpack at rest
            // leaves it shown.
            EXPECT_EQ(!hud->ElevatorUpButton->activeSelf(), c.elevatorHidden) << c.name;
        }
    }
}

TEST_F(MovementFrameStep, AWalkOfExactlyOneUnitASecondIsStill) {
    // The digital style sets the walk speed exactly, so the charge sees it as it is.
    controller->movement = MovementDetails();
    controller->movement.movementStyle = MovementStyle::DIGITAL;
    Place(3.5f, kStandY);
    Step(2);
    input->SetX(1.0f);
    // The two speeds lie on either side of the limit, which is exclusive: exactly 1.0 costs
    // nothing and 1.01 costs the full 0.05 of the step.
    for (float speed : {1.0f, 1.01f}) {
        controller->movement.walkSpeed = speed;
        float before = o2->O2Remaining;
        Step();
        // The speed has to be exact here, since the smallest excess over 1.0 would turn the free
        // case into a paid one.
        ASSERT_FLOAT_EQ(controller->Velocity().x, speed);
        EXPECT_NEAR(before - o2->O2Remaining, speed > 1.0f ? 0.05f : 0.0f, 1e-5f) << speed;
    }
}

TEST_F(MovementFrameStep, APausedGameChargesNothing) {
    Physics::SetGravity(Vector3::zero());
    Place(3.5f, -2.0f);
    controller->SetVelocity(Vector2(0.0f, 3.0f));
    Time::SetTimeScale(0.0f);
    float o2Before = o2->O2Remaining;
    for (int i = 0; i < 3; ++i) {
        // The state is forced again before each step, so all three paused steps are ones that
        // would pay for a jump. At 2 units each they would cost 6 if the charge ignored the time
        // scale.
        controller->ForceSetCharacterState(CS::JUMPING);
        Step();
        EXPECT_EQ(State(), CS::JUMPING);
    }
    EXPECT_FLOAT_EQ(o2->O2Remaining, o2Before);
    // Once time runs again, a single jump step costs its usual 2 units, so the paused steps were
    // neither charged late nor did they use up the charge. The checks above do not end the test
    // when they fail, so this line is reached in any case.
    Time::SetTimeScale(1.0f);
    controller->ForceSetCharacterState(CS::JUMPING);
    Step();
    EXPECT_FLOAT_EQ(o2->O2Remaining, o2Before - 2.0f);
}

// A one-cell tunnel: rock above, below and right beside the start, open to the left.
constexpr std::string_view kTunnel =
    "#######\n"
    "#...P##\n"
    "#######\n";

// The start cell is the fourth open one, from x = 4 to 5, with rock from x = 5 on and the floor at
// y = -2. The tests that need air beside the character move it to x = 2.5, where both neighbouring
// cells are open.
class MovementMiningState : public MovementWorld {
protected:
    void SetUp() override {
        Build(kTunnel);
        Place(4.5f, -1.75f);
        // Face right, toward the rock beside the start.
        input->SetX(1.0f);
        Step();
        // The input is let go and three steps pass, so the tests begin at rest; the facing stays
        // to the right. Forward mining depends on that facing, and if the check below fails the
        // test body does not run.
        input->SetX(0.0f);
        Step(3);
        ASSERT_EQ(controller->CurrentDirection(), 1);
    }
    // Every call writes all five values, so a button a test leaves false is up and not left over
    // from the call before.
    void Press(bool mineDown, bool mineHeld, bool laserDown, bool laserHeld, float y) {
        input->SetMineButtonDown(mineDown);
        input->SetMineButtonHeld(mineHeld);
        input->SetMineLaserButtonDown(laserDown);
        input->SetMineLaserButtonHeld(laserHeld);
        input->SetY(y);
    }
};

// The laser wins over the pickaxe when both are held, and a y of 0.1 still counts as forward while
// 0.5 counts as up. A stun blocks only the press itself: a button already held goes on mining.
TEST_F(MovementMiningState, ChoiceByButtonsDirectionAndRock) {
    struct Case {
        const char* name;
        bool mineDown, mineHeld, laserDown, laserHeld;
        float y;
        bool stunned;
        MS expected;
    } cases[] = {
        {"swing forward at rock", true, true, false, false, 0.0f, false, MS::MINEFORWARD},
        {"swing up at the ceiling", false, true, false, false, 1.0f, false, MS::MINEUP},
        {"swing down at the floor", false, true, false, false, -1.0f, false, MS::MINEDOWN},
        {"released", false, false, false, false, 0.0f, false, MS::IDLE},
        {"laser forward", false, false, true, false, 0.0f, false, MS::MINELASERFORWARD},
        {"laser up", false, false, false, true, 0.5f, false, MS::MINELASERUP},
        {"laser down", false, false, false, true, -0.5f, false, MS::MINELASERDOWN},
        {"laser hides the pickaxe", true, true, false, true, 1.0f, false, MS::MINELASERUP},
        {"small tilts are forward", false, true, false, false, 0.1f, false, MS::MINEFORWARD},
        {"and with the laser too", false, false, false, true, 0.1f, false, MS::MINELASERFORWARD},
        {"a small tilt down too", false, false, false, true, -0.1f, false, MS::MINELASERFORWARD},
        {"a press needs the character ready", true, false, false, false, 0.0f, true, MS::IDLE},
        {"a held button mines while stunned", false, true, false, false, 0.0f, true, MS::MINEFORWARD},
        {"a held laser fires while stunned", false, false, false, true, 0.0f, true, MS::MINELASERFORWARD},
    };
    for (const Case& c : cases) {
        if (c.stunned) controller->Stun(1.0f);
        Press(c.mineDown, c.mineHeld, c.laserDown, c.laserHeld, c.y);
        Step();
        EXPECT_EQ(controller->MineState(), c.expected) << c.name;
        controller->ForceSetCharacterState(CS::IDLE);  // ends the stun
        Press(false, false, false, false, 0.0f);
        Step(2);
        // The next case has to start from IDLE, or a mining state carried over could pass for its
        // result.
        ASSERT_EQ(controller->MineState(), MS::IDLE) << c.name;
    }
}

TEST_F(MovementMiningState, ReleasingFallsBackToIdleWithAnEvent) {
    std::vector<std::pair<MS, MS>> events;
    // The event gives the new state first and the previous one second. Subscribing after the
    // set-up keeps its steps out of the list, and comparing the whole list also rules out repeated
    // events.
    controller->CharacterMineAnimationEvent.Subscribe([&](MS s, MS p) { events.emplace_back(s, p); });
    Press(true, true, false, false, 0.0f);
    Step();
    Press(false, false, false, false, 0.0f);
    Step();
    EXPECT_EQ(events, (std::vector<std::pair<MS, MS>>{{MS::MINEFORWARD, MS::IDLE}, {MS::IDLE, MS::MINEFORWARD}}));
}

TEST_F(MovementMiningState, TurningFromTheRockToAirFallsBackToIdle) {
    Press(false, true, false, false, 0.0f);
    Step();
    // Without this check the IDLE at the end would prove nothing, as a character that had never
    // started mining would be IDLE too.
    ASSERT_EQ(controller->MineState(), MS::MINEFORWARD);
    // Still swinging, but now at the open end of the tunnel.
    Place(2.5f, -1.75f);
    Step();
    EXPECT_EQ(controller->MineState(), MS::IDLE) << "nothing proposed: back to IDLE, not left as it was";
}

TEST_F(MovementMiningState, SwingingAtAirShowsNothingButProposalsSurvive) {
    Place(2.5f, -1.75f);  // the open end of the tunnel: nothing beside
    Step(2);
    Press(false, true, false, false, 0.0f);
    Step();
    EXPECT_EQ(controller->MineState(), MS::IDLE);
    // A state set from outside since the last step is kept while a button is held and no probe
    // hits. A state that an earlier step chose by itself is not kept, as the test before this one
    // shows.
    controller->SetMineState(MS::MINEDOWN);
    Step();
    EXPECT_EQ(controller->MineState(), MS::MINEDOWN) << "left as proposed when no probe hits";
    Press(false, false, false, false, 0.0f);
    // The same proposal is made again with all buttons up, and now the step overwrites it.
    controller->SetMineState(MS::MINEDOWN);
    Step();
    EXPECT_EQ(controller->MineState(), MS::IDLE) << "without a button the mining step writes IDLE";
}

TEST_F(MovementMiningState, ToolsFollowTheMiningButtons) {
    player->pickaxeRightGO = GameObject::Create("PickaxeRight");
    player->pickaxeBackGO = GameObject::Create("PickaxeBack");
    player->mineLaserRightGO = GameObject::Create("LaserRight");
    player->mineLaserLeftGO = GameObject::Create("LaserLeft");
    // With the laser held, the laser is in the right hand and the pickaxe on the back; a swing
    // then reverses all three objects. Each of them is thus seen both on and off.
    Press(false, false, false, true, 0.0f);
    Step();
    EXPECT_TRUE(player->mineLaserRightGO->activeSelf());
    EXPECT_TRUE(player->pickaxeBackGO->activeSelf());
    EXPECT_FALSE(player->pickaxeRightGO->activeSelf());
    Press(false, true, false, false, 0.0f);
    Step();
    EXPECT_TRUE(player->pickaxeRightGO->activeSelf());
    EXPECT_FALSE(player->mineLaserRightGO->activeSelf());
    EXPECT_FALSE(player->pickaxeBackGO->activeSelf());
}

class MovementStartUp : public MovementWorld {
protected:
    // Slot, level and tutorial flag are set before Build makes the character, because its start-up
    // uses them to find the saved velocity. Gravity is off, so a restored vertical speed stays as
    // it was saved.
    void StartIn(bool tutorial) {
        {
            BuildScope build;
            level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            level->saveSlot = 2;
            level->currentLevel = Ice;
            level->tutorialLevel = tutorial;
        }
        Physics::SetGravity(Vector3::zero());
        Build(kOpenFloor);
        Place(3.5f, -2.0f);
    }
    SaveTestFolder folder;
    LevelManager* level = nullptr;
};

TEST_F(MovementStartUp, RestoresTheSavedVelocity) {
    // The save has to exist before StartIn, and its name has to match the slot and level set
    // there, or nothing would be restored.
    ASSERT_TRUE(SaveStore::SaveVector2("SG2L3.dat?tag=playerVelocity", Vector2(1.5f, 4.0f)));
    StartIn(false);
    Step();
    // The first step already applies air drag, so 1.5 is read as 1.5 x 0.94975 = 1.4246. The
    // vertical speed has no drag and stays exactly 4.
    EXPECT_NEAR(controller->Velocity().x, 1.5f * (1.0f - 1.005f * 0.05f), 1e-5f);
    EXPECT_FLOAT_EQ(controller->Velocity().y, 4.0f);
}

TEST_F(MovementStartUp, TheTutorialNeverReadsTheWorldsSave) {
    ASSERT_TRUE(SaveStore::SaveVector2("SG2L3.dat?tag=playerVelocity", Vector2(1.5f, 4.0f)));
    // The save is the same as in the test above and only the flag differs, so a speed of zero can
    // come only from the tutorial skipping it.
    StartIn(true);
    Step();
    EXPECT_EQ(controller->Velocity(), Vector2(0.0f, 0.0f));
}

TEST_F(MovementStartUp, NoSavedVelocityLeavesTheCharacterAtRest) {
    StartIn(false);
    Step();
    EXPECT_EQ(controller->Velocity(), Vector2(0.0f, 0.0f));
}

TEST_F(MovementStartUp, TheControlTypePicksTheInputSource) {
    Build(kOpenFloor);
    TestInput* keyboard = nullptr;
    {
        BuildScope build;
        keyboard = GameObject::Create("Keyboard")->AddComponent<TestInput>();
    }
    // Both fields are set before the first step, since that is when the source is picked. A later
    // change goes through ChangeInputType, which takes effect at once without a step.
    controller->keyboardControls = keyboard;
    controller->controlType = InputControlType::KEYBOARD_CONTROLS;
    Step();
    EXPECT_EQ(controller->characterInput.get(), keyboard);
    controller->ChangeInputType(InputControlType::TOUCH_CONTROLS);
    EXPECT_EQ(controller->characterInput.get(), input);
}

}  // namespace
}  // namespace lodestar
