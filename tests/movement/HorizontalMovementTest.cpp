/*
 * These tests check how one step turns sideways input into speed, how drag and the speed limits
 * shape it, and how walls, platforms and ladders hold the character or are told of the contact.
 * The expected values are mostly formulas of the step length, so the same tests hold at both
 * lengths. Several of them go through DriveOnce, which brings the character to rest on the floor,
 * gives it a starting speed and returns the speed after a single driven step.
 */
#include "MovementTestWorld.h"

#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"

#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;

// At the record defaults, run at 0.05 s and at the game's 0.02 s steps.
class MovementHorizontal : public MovementWorld {
protected:
    MovementHorizontal() : MovementWorld(GetParam()) {}
    // Ground drag keeps 1 - 1.15 x step of the speed per step.
    float GroundF() const { return 1.0f - 1.15f * GetParam(); }
    // The movement record is replaced after Build, so the speeds 3 and 5 and the drag used below
    // come from its defaults. Two steps then bring the character to rest on the floor.
    void SetUp() override {
        Build(kOpenFloor);
        controller->movement = MovementDetails();
        Place(3.5f, kStandY);
        Step(2);
        ASSERT_EQ(State(), CS::IDLE);
    }
    // Back on the floor at rest, then one step with this input.
    float DriveOnce(float x, Vector2 velocity = {0.0f, 0.0f}) {
        Place(3.5f, kStandY);
        input->SetX(0.0f);
        Step();
        controller->SetVelocity(velocity);
        input->SetX(x);
        Step();
        return controller->Velocity().x;
    }
};

TEST_P(MovementHorizontal, PhysicsLikeDriveFromRest) {
    const float dt = GetParam();
    struct Case {
        const char* name;
        bool alwaysRun;
        float x;
    } cases[] = {
        {"full input walks (at 0.05 s limited from 3.75)", false, 1.0f},
        {"half input", false, 0.5f},
        {"left", false, -1.0f},
        {"running shoes double the input (at 0.05 s limited from 7.5 to the run speed)", true, 1.0f},
        {"running shoes at a third of the input stay a walk", true, 0.3f},
    };
    for (const Case& c : cases) {
        controller->movement.alwaysRun = c.alwaysRun;
        float drive = c.alwaysRun ? 2.0f * c.x : c.x;
        float limit = Mathf::Abs(drive) > 1.0f ? 5.0f : 3.0f;  // running needs more than full input
        float speed = Mathf::Clamp(drive * dt * 75.0f, -limit, limit);
        EXPECT_FLOAT_EQ(DriveOnce(c.x), speed) << c.name;
        // The limit depends on the input but the state on the speed reached. With running shoes
        // and full input, a step of 0.02 s gives 2 x 0.02 x 75 = 3.0, which is still WALKING; at
        // 0.05 s it is RUNNING.
        CS state = Mathf::Abs(speed) > 3.0f ? CS::RUNNING : CS::WALKING;
        EXPECT_EQ(State(), state) << c.name;
    }
    // The loop above computes its expectations with the same kind of formula as the movement.
    // These fixed numbers would still show an error that both had in common.
    if (dt == 0.05f) {
        controller->movement.alwaysRun = false;
        EXPECT_FLOAT_EQ(DriveOnce(1.0f), 3.0f) << "the Part's figure: 3.75 limited to the walk speed";
        controller->movement.alwaysRun = true;
        EXPECT_FLOAT_EQ(DriveOnce(1.0f), 5.0f) << "7.5 limited to the run speed";
        EXPECT_EQ(State(), CS::RUNNING);
    }
}

TEST_P(MovementHorizontal, ARunSlowsToWalkingPaceWithoutStopping) {
    const float kGroundF = GroundF();
    Place(3.5f, kStandY);
    Step();
    controller->SetVelocity(Vector2(5.0f, 0.0f));
    input->SetX(1.0f);
    std::vector<float> speeds;
    // Drag needs 9 steps at 0.05 s and 22 at 0.02 s to bring 5 down to 3, so 40 steps leave a long
    // stretch at walking pace for either length.
    for (int i = 0; i < 40; ++i) {
        Step();
        speeds.push_back(controller->Velocity().x);
    }
    float expected = 5.0f;
    for (float speed : speeds) {
        // Above the walk limit the full input adds nothing and drag alone acts. The step that
        // would fall below 3 lands exactly on 3, where the input then holds it.
        expected = expected * kGroundF < 3.0f ? 3.0f : expected * kGroundF;
        EXPECT_NEAR(speed, expected, 1e-4f);
    }
    EXPECT_NEAR(speeds[0], 5.0f * kGroundF, 1e-4f);
    EXPECT_NEAR(speeds[1], 5.0f * kGroundF * kGroundF, 1e-4f);
    if (GetParam() == 0.05f) {
        EXPECT_NEAR(speeds[1], 4.4415f, 1e-4f) << "the Part's 5, 4.71, 4.44";
    }
    EXPECT_GT(speeds[1], 3.0f);
    EXPECT_FLOAT_EQ(speeds.back(), 3.0f) << "down to walking pace, never below";
}

TEST_P(MovementHorizontal, ReleasedInputByStyle) {
    const float kGroundF = GroundF();
    struct Case {
        MovementStyle style;
        // At 0.05 s the ground drag leaves 3 x 0.9425 = 2.8275 for the two styles that slide,
        // while DIGITAL stops within the step.
        float after;
    } cases[] = {{MovementStyle::PHYSICS_LIKE, 3.0f * kGroundF},
                 {MovementStyle::DIGITAL, 0.0f},
                 {MovementStyle::DIGITAL_WITH_SLIDE, 3.0f * kGroundF}};
    for (const Case& c : cases) {
        controller->movement.movementStyle = c.style;
        EXPECT_NEAR(DriveOnce(0.0f, Vector2(3.0f, 0.0f)), c.after, 1e-5f) << static_cast<int>(c.style);
    }
    controller->movement.movementStyle = MovementStyle::DIGITAL;
    EXPECT_FLOAT_EQ(DriveOnce(0.2f), 3.0f) << "digital: full speed at once";
    EXPECT_FLOAT_EQ(DriveOnce(-0.2f), -3.0f);
}

TEST_P(MovementHorizontal, BackOnTheGroundWithinTheJumpTimerTheAirDragHolds) {
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    input->SetJumpButtonHeld(false);
    ASSERT_EQ(State(), CS::JUMPING);
    Place(3.5f, kStandY);  // landed at once: the jump count is still 1
    controller->SetVelocity(Vector2(2.0f, 0.0f));
    Step();
    // Air drag leaves 1.8995 at 0.05 s where ground drag would leave 1.885. At 0.02 s the two are
    // still 0.0058 apart, far more than the tolerance.
    EXPECT_NEAR(controller->Velocity().x, 2.0f * (1.0f - 1.005f * GetParam()), 1e-5f);
}

TEST_P(MovementHorizontal, AnOpenParachuteHalvesTheDriveInTheAir) {
    Place(3.5f, -2.0f);
    controller->SetIsParachuteDeployed(true);
    input->SetX(1.0f);
    Step();
    // This gives 1.875 at 0.05 s and 0.75 at 0.02 s. Both are below the walk limit of 3, so the
    // limit cannot hide the halving.
    EXPECT_NEAR(controller->Velocity().x, 75.0f * GetParam() * 0.5f, 1e-4f);
}

TEST_P(MovementHorizontal, TheRunSpeedLimitsAFastRun) {
    controller->movement.alwaysRun = true;
    // 4 + 1.2 x 75 x step is 8.5 at 0.05 s and 5.8 at 0.02 s: either way over the run speed.
    EXPECT_FLOAT_EQ(DriveOnce(0.6f, Vector2(4.0f, 0.0f)), 5.0f);
    EXPECT_EQ(State(), CS::RUNNING);
}

TEST_P(MovementHorizontal, TheDeepestPushOutOfAWallWins) {
    // The low side probe (0.1 under the origin) reaches 0.1 into one box, the two above 0.05 into another.
    Box("Background", Vector3(3.5f + 0.25f + 0.5f, kStandY - 0.1f, 0.0f), Vector3(1.0f, 0.4f, 1.0f));
    Box("Background", Vector3(3.5f + 0.3f + 0.5f, kStandY + 0.5f, 0.0f), Vector3(1.0f, 0.6f, 1.0f));
    Place(3.5f, kStandY);
    Step();
    // The two pushes are 0.1 and 0.05. Only the larger is applied, to 3.4; adding them would end
    // at 3.35.
    EXPECT_NEAR(Position().x, 3.4f, 1e-4f);
}

TEST_P(MovementHorizontal, AnOpenParachuteOnTheGroundOnlyCoasts) {
    controller->SetIsParachuteDeployed(true);
    // On the ground the full input is dropped altogether, not halved as in the air, so only drag
    // changes the speed.
    EXPECT_NEAR(DriveOnce(1.0f, Vector2(2.0f, 0.0f)), 2.0f * GroundF(), 1e-5f);
}

TEST_P(MovementHorizontal, SideProbesTouchPlatformsWithinTheSkin) {
    controller->wall.canWallSlide = true;  // reach 0.35 + 0.05, so a platform may sit just beyond the probe
    struct Case {
        float gap;
        int actions;
    } cases[] = {{0.30f, 1}, {0.3505f, 1}, {0.36f, 0}, {0.45f, 0}};
    // The gap is measured from the character's centre to the face of the box. At 0.36 the box is
    // inside the lengthened reach of 0.40 and still gets no contact, so the longer reach for wall
    // sliding does not widen the touch.
    for (const Case& c : cases) {
        GameObject* box =
            Box("Background", Vector3(3.5f + c.gap + 0.5f, kStandY + 0.5f, 0.0f), Vector3(1.0f, 3.0f, 1.0f));
        auto* mover = box->AddComponent<CountingPlatform>();
        Place(3.5f, kStandY);
        Step();
        // Every side probe of the right side touches it: three of them.
        EXPECT_EQ(mover->actions, 3 * c.actions) << c.gap;
        // A box left standing would be nearer than those of the later cases and would stop their
        // probes first.
        Object::Destroy(box);
        Step();
    }
}

TEST_P(MovementHorizontal, PushingIntoAWallIsUndone) {
    // The wall's face at 4.0: the side probes just touch it from x = 3.65.
    Box("Background", Vector3(4.5f, kStandY, 0.0f), Vector3(1.0f, 3.0f, 1.0f));
    Place(3.65f, kStandY);
    input->SetX(1.0f);
    // Each of the three steps pushes and is undone, so even a small gain per step would add up and
    // show. The speed is cleared as well, which is why the state is IDLE with the input still
    // held.
    Step(3);
    EXPECT_NEAR(Position().x, 3.65f, 1e-4f);
    EXPECT_FLOAT_EQ(controller->Velocity().x, 0.0f);
    EXPECT_EQ(State(), CS::IDLE);
}

TEST_P(MovementHorizontal, ALadderThatForbidsSidewaysMovesHoldsTheCharacter) {
    struct Case {
        bool sideways;
        float velocity;
        bool moves;
    } cases[] = {{false, 2.0f, false}, {false, -2.0f, false}, {true, 2.0f, true}};
    // Both directions are tried on the ladder that forbids the move. The last case is the
    // counter-check: at 0.02 s a speed of 2 covers about 0.04, far above the limit of 1e-4.
    for (const Case& c : cases) {
        LadderCollider* piece = nullptr;
        {
            BuildScope build;
            GameObject* ladder = GameObject::Create("Ladder");
            auto* control = ladder->AddComponent<LadderControl>();
            control->canMoveSideWays = c.sideways;
            GameObject* go = GameObject::Create("Piece");
            go->transform()->SetParent(ladder->transform());
            piece = go->AddComponent<LadderCollider>();
            piece->control = control;
        }
        Place(3.5f, -2.0f);
        controller->SetParent(piece, piece->transform());
        controller->SetVelocity(Vector2(c.velocity, 0.0f));
        Step();
        EXPECT_EQ(Mathf::Abs(Position().x - 3.5f) > 1e-4f, c.moves) << c.sideways << " " << c.velocity;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, MovementHorizontal, kSteps, StepName);

}  // namespace
}  // namespace lodestar
