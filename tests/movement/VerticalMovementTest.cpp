/*
 * Checks the character's vertical movement: jumps and their lift, double jumps, jetpack,
 * parachute, falling, ceilings, platforms and walls. The first group runs at two step lengths, so
 * its expected values are formulas in the step, while the pass-through and wall groups use the
 * fixture's default of 0.05 s. Many tests compare the velocity just before and just after a Step,
 * which isolates what that one step adds. Input stays as set until a test changes it, so a press
 * has to be ended by hand. Where gravity would blur a jump speed, it is set to zero first.
 */
#include "MovementTestWorld.h"

#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;

// Run at 0.05 s and at the game's 0.02 s steps.
class MovementVertical : public MovementWorld {
protected:
    MovementVertical() : MovementWorld(GetParam()) {}
    // Whole steps that last longer than the seconds given.
    int StepsPast(float seconds) const { return static_cast<int>(seconds / GetParam() + 1e-3f) + 1; }
    // The tests rely on starting at rest on the floor, so the character gets two steps to settle
    // and must then be idle.
    void SetUp() override {
        Build(kOpenFloor);
        Place(7.5f, kStandY);
        Step(2);
        ASSERT_EQ(State(), CS::IDLE);
    }
    // The first flag is the press itself, the second the button staying down. Jump(true, false) is
    // a tap, and Jump(false, true) after a step keeps holding without pressing again.
    void Jump(bool down, bool held) {
        input->SetJumpButtonDown(down);
        input->SetJumpButtonHeld(held);
    }
    float VelocityY() const { return controller->Velocity().y; }
};

TEST_P(MovementVertical, AJumpIs10AndHoldingLiftsLessEachStep) {
    const float dt = GetParam();
    Physics::SetGravity(Vector3::zero());
    Jump(true, true);
    Step();
    EXPECT_FLOAT_EQ(VelocityY(), 10.0f);
    EXPECT_EQ(State(), CS::JUMPING);
    Jump(false, true);
    // 25 x step x the share of the 0.25 s left; at 0.05 s: 0.3125, 0.25, 0.1875, 0.125, 0.0625.
    std::vector<float> lifts;
    // At 0.05 s this gives five lifts, at 0.02 s thirteen, from 0.125 down to 0.005. The small
    // margin keeps rounding in the running sum from adding another one at 0.25.
    for (float held = 0.0f; held < 0.25f - 1e-4f; held += dt) lifts.push_back(25.0f * dt * (0.25f - held));
    // Two more steps with the button still held must add nothing, as the 0.25 s are used up.
    lifts.push_back(0.0f);
    lifts.push_back(0.0f);
    for (float lift : lifts) {
        float before = VelocityY();
        Step();
        EXPECT_NEAR(VelocityY() - before, lift, 1e-4f);
    }
    if (dt == 0.05f) {
        EXPECT_FLOAT_EQ(lifts[0], 0.3125f);
    }
}

// The button counts as held again from the second step on, but a jump that began as a tap gets no
// lift from that. At 0.05 s the speed falls from 10 to 8.8, at 0.02 s to 9.52.
TEST_P(MovementVertical, ATapLiftsNothingAndGravityActsTwiceWhileRising) {
    Jump(true, false);
    Step();
    EXPECT_FLOAT_EQ(VelocityY(), 10.0f);
    Jump(false, true);
    Step();
    // No lift after a tap; rising freely, gravity counts in the feet step and again in the head step.
    EXPECT_NEAR(VelocityY(), 10.0f - 2.0f * 12.0f * GetParam(), 1e-5f);
    EXPECT_EQ(State(), CS::AIRBORNE);
}

TEST_P(MovementVertical, DoubleJumps) {
    struct Case {
        const char* name;
        bool canDoubleJump, parachute, doubles;
    } cases[] = {
        {"a second press gives 8", true, false, true},
        {"refused without the ability", false, false, false},
        {"refused under an open parachute", true, true, false},
    };
    Physics::SetGravity(Vector3::zero());
    for (const Case& c : cases) {
        Place(7.5f, kStandY);
        Jump(false, false);
        // The count makes 6 steps or 0.3 s at 0.05 s, and 12 steps or 0.24 s at 0.02 s.
        Step(StepsPast(0.2f) + 1);  // the jump count returns to 0 on the ground once the jump timer has run out
        controller->jump.canDoubleJump = c.canDoubleJump;
        Jump(true, true);
        Step();
        ASSERT_FLOAT_EQ(VelocityY(), 10.0f) << c.name;
        controller->SetIsParachuteDeployed(c.parachute);
        // The second press may double, the third must not. A step with the button up lies between
        // them, so each one counts as a new press.
        for (int press = 2; press <= 3; ++press) {
            Jump(false, false);
            Step();
            Jump(true, true);
            Step();
            bool doubled = State() == CS::DOUBLE_JUMPING;
            EXPECT_EQ(doubled, c.doubles && press == 2) << c.name << ", press " << press;
            if (doubled) {
                EXPECT_FLOAT_EQ(VelocityY(), 8.0f) << c.name;
            }
        }
        // Without gravity or lift the speed stays at that of the last jump: 8 replaces the 10 and
        // is not added to it.
        if (!c.parachute) {
            EXPECT_FLOAT_EQ(VelocityY(), c.doubles ? 8.0f : 10.0f) << c.name;
        }
        controller->SetIsParachuteDeployed(false);
    }
}

// A press within the 0.2 s is not taken as a new jump from the ground, even though the character
// stands there again. It gives the 8 of a double jump or nothing, but not another 10.
TEST_P(MovementVertical, AJumpWhileTheJumpTimerRunsIsADoubleJumpOrNothing) {
    for (bool canDoubleJump : {true, false}) {
        Place(7.5f, kStandY);
        Jump(false, false);
        Step(StepsPast(0.2f) + 1);
        controller->jump.canDoubleJump = canDoubleJump;
        Jump(true, true);
        Step();
        // Back on the ground at once, within the 0.2 s after the jump.
        Place(7.5f, kStandY);
        Jump(true, true);
        Step();
        EXPECT_EQ(State(), canDoubleJump ? CS::DOUBLE_JUMPING : CS::AIRBORNE);
        EXPECT_FLOAT_EQ(VelocityY(), canDoubleJump ? 8.0f : 0.0f);
    }
}

TEST_P(MovementVertical, Jetpack) {
    const float a = 25.0f * GetParam();
    controller->jetpack.jetpackEnabled = true;
    Place(7.5f, -2.0f);
    // At 0.05 s, gravity takes -0.2 to -0.8. The hover may change the speed by 1.25 in a step,
    // which is more than enough, and it stops at 0 instead of overshooting.
    controller->SetVelocity(Vector2(0.0f, -0.2f));
    input->SetJetpackToggleOn(true);
    Step();
    // Gravity still acts in this first step (the state is not JETPACK yet), then the hover's 25 x step.
    EXPECT_NEAR(VelocityY(), 0.0f, 1e-6f) << "latched without input: a slow fall stops";
    EXPECT_EQ(State(), CS::JETPACK);
    Step(3);
    EXPECT_NEAR(VelocityY(), 0.0f, 1e-6f) << "no gravity in the JETPACK state";
    controller->SetVelocity(Vector2(0.0f, 3.0f));
    Step();
    EXPECT_NEAR(VelocityY(), 3.0f - a, 1e-4f) << "a rise slows toward the hover";

    controller->SetVelocity(Vector2(0.0f, 0.0f));
    input->SetY(-1.0f);
    Step(1);
    EXPECT_NEAR(VelocityY(), -a, 1e-4f);
    // Enough steps to get from 0 to -6 at this rate, so the check sees the limit and not a speed
    // still on its way.
    Step(static_cast<int>(6.0f / a) + 1);
    EXPECT_FLOAT_EQ(VelocityY(), -6.0f) << "latched down: at most half the terminal velocity";
    input->SetY(0.0f);
    input->SetJetpackToggleOn(false);

    input->SetJetpackButtonHeld(true);
    Place(7.5f, -4.0f);
    controller->SetVelocity(Vector2(0.0f, 2.0f));
    Step();
    // From about 2 up to 12 takes 10 / a steps, 8 or 20, and two more reach the limit for certain.
    // The step that meets it gains just what is missing, 12 - before.
    for (int i = 0; i < static_cast<int>(10.0f / a) + 2; ++i) {
        float before = VelocityY();
        Step();
        EXPECT_NEAR(VelocityY() - before, before + a > 12.0f ? 12.0f - before : a, 1e-4f);
    }
    EXPECT_FLOAT_EQ(VelocityY(), 12.0f);
}

TEST_P(MovementVertical, AJumpUnderAnOpenParachuteIsAQuarter) {
    controller->SetIsParachuteDeployed(true);
    Jump(true, false);
    Step();
    EXPECT_FLOAT_EQ(VelocityY(), 10.0f * (1.0f - 0.75f));
}

TEST_P(MovementVertical, ACeilingTouchedWithinTheSkinIsNoHeadHit) {
    const float dt = GetParam();
    Place(7.5f, -3.0f);
    controller->SetVelocity(Vector2(0.0f, 2.0f));
    // After this step's rise the head probes (0.7 above the origin) reach half a skin into it.
    float head = -3.0f + 2.0f * dt + 0.7f;
    // The underside lies 0.0005 below where the probes end up. At 0.05 s the speed goes from 2 to
    // 0.8, the loss of a free rise; a head hit would have ended the rise.
    Box("Background", Vector3(7.5f, head - 0.0005f + 0.5f, 0.0f), Vector3(3.0f, 1.0f, 1.0f));
    Step();
    EXPECT_NEAR(VelocityY(), 2.0f - 2.0f * 12.0f * dt, 1e-4f) << "still rising";
}

// The character starts faster than the limit, at 30 per second. The two bounds together fix the
// fall at 12 * step, which is 0.6 or 0.24, from the very first step.
TEST_P(MovementVertical, FallsNoFasterThanTheTerminalVelocity) {
    Place(7.5f, 40.0f);
    controller->SetVelocity(Vector2(0.0f, -30.0f));
    float y = Position().y;
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GE(Position().y - y, -12.0f * GetParam() - 1e-4f);
        EXPECT_LE(Position().y - y, -12.0f * GetParam() + 1e-4f) << "at it";
        y = Position().y;
    }
    EXPECT_EQ(State(), CS::FALLING);
}

TEST_P(MovementVertical, AnOpenParachuteDriftsDown) {
    Place(7.5f, 40.0f);
    controller->SetVelocity(Vector2(0.0f, -10.0f));
    controller->SetIsParachuteDeployed(true);
    Step();
    // Measuring starts after one step, in which the speed of 10 is braked.
    float y = Position().y;
    for (int i = 0; i < 10; ++i) {
        Step();
        // Limited to 12 x (1 - 0.75) = 3 per second, and to at most -2.5.
        float speed = (y - Position().y) / GetParam();
        EXPECT_GE(speed, 2.5f - 1e-3f);
        EXPECT_LE(speed, 3.0f + 1e-3f);
        y = Position().y;
    }
    EXPECT_EQ(State(), CS::FALLING_PARACHUTE);
}

TEST_P(MovementVertical, LandingLiftsOutOfTheGround) {
    // Falling at 2 per second from standing height, the feet reach 2 x step into the floor this step.
    Place(7.5f, kStandY);
    // At 0.05 s the feet would end up 0.1 inside the floor; the landing has to take that back and
    // stop the fall within the same step.
    controller->SetVelocity(Vector2(0.0f, -2.0f));
    Step();
    EXPECT_NEAR(Position().y, kStandY, 1e-4f);
    EXPECT_FLOAT_EQ(VelocityY(), 0.0f);
    EXPECT_EQ(State(), CS::IDLE);
}

// The head is 0.7 above the origin and the ceiling 1.0, which leaves 0.3 to rise. The button stays
// held through the hit, while the 0.25 s of lift are still running, so a lift that went on would
// show in the fall.
TEST_P(MovementVertical, ACeilingEndsTheRise) {
    Box("Background", Vector3(7.5f, kStandY + 1.5f, 0.0f), Vector3(3.0f, 1.0f, 1.0f));  // bottom 1.0 above the origin
    Jump(true, true);
    Step();
    Jump(false, true);
    bool hit = false;
    for (int i = 0; i < StepsPast(0.4f); ++i) {
        float before = VelocityY();
        Step();
        // Looks at steps that begin after the hit, already falling and clear of the floor, since
        // the hit and the landing change the speed by other amounts.
        if (hit && before <= 0.0f && Position().y > kStandY + 0.01f) {
            EXPECT_NEAR(VelocityY() - before, -12.0f * GetParam(), 1e-4f)
                << "falling: gravity only, the lift has ended";
        }
        hit = hit || VelocityY() <= 0.0f;
    }
    EXPECT_TRUE(hit);
    EXPECT_LE(Position().y + 0.1f + 0.6f, kStandY + 1.0f + 1e-4f) << "the head stays below the ceiling";
    EXPECT_LE(VelocityY(), 0.0f);
}

TEST_P(MovementVertical, StandingOnAPlatformRidesItUntilSteppingOff) {
    GameObject* box = Box("Background", Vector3(3.5f, -3.05f, 0.0f), Vector3(1.0f, 0.1f, 1.0f));  // top y = -3
    auto* lift = box->AddComponent<CountingPlatform>();
    lift->ride = box->transform();
    lift->isElevator = true;
    // Switched off first, so that finding it on below is the work of boarding.
    hud->ElevatorUpButton->SetActive(false);
    Place(3.5f, -2.75f);
    Step();
    EXPECT_EQ(controller->MyParent(), lift);
    EXPECT_EQ(character->transform()->parent(), box->transform());
    // The platform's action runs once for each of the three foot probes, so a platform that should
    // act once per step has to see to that itself.
    EXPECT_EQ(lift->actions, 3) << "each foot touches it";
    EXPECT_TRUE(hud->ElevatorUpButton->activeSelf()) << "an elevator car shows its buttons";

    lift->isElevator = false;  // a car keeps its rider even over nothing
    character->transform()->SetPosition(Vector3(7.5f, -2.75f, 0.0f));
    Step();
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(character->transform()->parent(), nullptr);
    // The platform is told once that its rider has left.
    EXPECT_EQ(lift->unparents, 1);
    EXPECT_FALSE(hud->ElevatorUpButton->activeSelf());
}

// Runs the tests of this group once for each step length in kSteps.
INSTANTIATE_TEST_SUITE_P(Steps, MovementVertical, kSteps, StepName);

// A pass-through platform two cells above the floor of a small room.
constexpr std::string_view kPlatformRoom =
    "........\n"
    "........\n"
    "...==...\n"
    "....P...\n"
    "########\n";

// Takes the default step of 0.05 s and starts on top of the platform, not on the floor where the
// map puts the character.
class MovementPassThrough : public MovementWorld {
protected:
    void SetUp() override {
        Build(kPlatformRoom);
        Place(4.0f, -1.75f);  // on the platform, whose top is y = -2
        Step(3);
        ASSERT_NEAR(Position().y, -1.75f, 1e-3f);
    }
};

TEST_F(MovementPassThrough, HoldingDownDropsThroughAfterTheDropTime) {
    input->SetY(-1.0f);
    Step(3);  // 0.15 s of the 0.25 s
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f);
    // 0.75 s of down in total, well past the drop time of 0.25 s.
    Step(12);
    EXPECT_LT(Position().y, -2.2f);
    Step(40);
    EXPECT_NEAR(Position().y, -3.75f, 1e-3f) << "on the floor below";
}

TEST_F(MovementPassThrough, LettingGoOfDownRestartsTheCount) {
    // Four rounds add up to 0.6 s of down, more than twice the drop time, but no single hold is
    // longer than 0.15 s.
    for (int i = 0; i < 4; ++i) {
        input->SetY(-1.0f);
        Step(3);
        input->SetY(0.0f);
        Step();
    }
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f);
}

TEST_F(MovementPassThrough, JumpingUpThroughLandsOnTop) {
    Place(4.0f, -3.75f);
    Step(3);
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    // A tap, so that no lift mixes with the gravity counted below.
    input->SetJumpButtonHeld(false);
    // Counts rising steps that cost 12 * 0.05 = 0.6. A free rise costs 1.2 a step, so 0.6 marks a
    // step in which gravity was applied once.
    int halfGravity = 0;
    for (int i = 0; i < 40; ++i) {
        float before = controller->Velocity().y;
        Step();
        float change = controller->Velocity().y - before;
        // Still rising after the step: both gravity steps would have run, unless the feet were in it.
        if (before > 0.0f && controller->Velocity().y > 0.0f && Mathf::Abs(change + 12.0f * 0.05f) < 1e-4f)
            ++halfGravity;
    }
    EXPECT_GE(halfGravity, 1) << "rising through the platform costs one gravity step, not two";
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f);
}

// The start timer stands still without down and falls by the step length with it: two steps take
// 0.5 to 0.4. It does so on plain floor as well, with no pass-through platform underfoot.
TEST_F(MovementPassThrough, TheDropCountWaitsForDown) {
    Place(2.0f, -3.75f);  // on the floor, away from the platform
    Step(3);
    controller->SetFallThroughStartTimer(0.5f);
    Step(5);
    EXPECT_FLOAT_EQ(controller->FallThroughStartTimer(), 0.5f);
    input->SetY(-1.0f);
    Step(2);
    EXPECT_NEAR(controller->FallThroughStartTimer(), 0.4f, 1e-5f);
}

class MovementWalls : public MovementWorld {
protected:
    void SetUp() override {
        Build(kOpenFloor);
        Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
        wall = Box("Background", Vector3(8.5f, -3.0f, 0.0f), Vector3(1.0f, 6.0f, 1.0f));  // face at x = 8
        controller->wall.canWallJump = true;
        controller->wall.wallJumpSpeed = Vector2(4.0f, 9.0f);
    }
    // In the air beside the wall, pressed into it a little, falling slowly.
    void Hang() {
        Place(7.7f, -3.0f);
        controller->SetVelocity(Vector2(0.0f, -0.5f));
    }
    GameObject* wall = nullptr;
};

// The easy wall jump is on by default and needs no direction. It rises at the ordinary jump speed
// of 10 and takes just the sideways 4 from wallJumpSpeed.
TEST_F(MovementWalls, AnyHeldWallAllowsAnEasyWallJump) {
    Hang();
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    EXPECT_EQ(State(), CS::WALL_JUMPING);
    EXPECT_FLOAT_EQ(controller->Velocity().y, 10.0f);
    EXPECT_FLOAT_EQ(controller->Velocity().x, -4.0f) << "away from a wall on the right";
    input->SetJumpButtonDown(false);
    Step();
    EXPECT_LT(controller->Velocity().x, -3.0f) << "and pushed on away from it, without input";
}

// With the easy form off, the press alone does nothing yet. Steering away one step later completes
// the jump, this time with the 9 from wallJumpSpeed.
TEST_F(MovementWalls, JumpThenAwayWithinTheWindow) {
    controller->wall.easyWallJump = false;
    Hang();
    input->SetJumpButtonDown(true);
    Step();
    EXPECT_NE(State(), CS::WALL_JUMPING);
    input->SetJumpButtonDown(false);
    input->SetX(-1.0f);
    Step();
    EXPECT_EQ(State(), CS::WALL_JUMPING);
    EXPECT_FLOAT_EQ(controller->Velocity().y, 9.0f);
}

TEST_F(MovementWalls, ATaggedWallJumpNeedsThatTag) {
    controller->wall.wallJumpTag = "Slidable";
    Hang();
    input->SetJumpButtonDown(true);
    Step();
    EXPECT_NE(State(), CS::WALL_JUMPING);
    // The press is still set from the first try, so the tag is what makes the second one succeed.
    wall->tag = "Slidable";
    Hang();
    Step();
    EXPECT_EQ(State(), CS::WALL_JUMPING);
}

TEST_F(MovementWalls, PressingIntoATaggedWallSlidesDownIt) {
    controller->wall.canWallSlide = true;
    controller->wall.wallJumpTag = "Slidable";
    wall->tag = "Slidable";
    Place(7.7f, -1.0f);
    controller->SetVelocity(Vector2(0.0f, -8.0f));
    input->SetX(1.0f);
    Step();
    EXPECT_EQ(State(), CS::WALL_SLIDING);
    // Time for the fall to settle from 8 per second to the slide speed of 12 * 0.33 = 3.96, with
    // wall beside the character and air below it all the way.
    Step(8);
    EXPECT_NEAR(controller->Velocity().y, -12.0f * 0.33f, 1e-4f) << "slides at a third of the terminal velocity";
}

}  // namespace
}  // namespace lodestar
