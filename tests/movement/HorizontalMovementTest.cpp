#include "MovementTestWorld.h"

#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"

#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;

// At the record defaults and 0.05 s steps: ground drag keeps 1 - 1.15 x 0.05 of the speed per step.
constexpr float kGroundF = 1.0f - 1.15f * 0.05f;

class MovementHorizontal : public MovementWorld {
protected:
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

TEST_F(MovementHorizontal, PhysicsLikeDriveFromRest) {
    struct Case {
        const char* name;
        bool alwaysRun;
        float x, speed;
        CS state;
    } cases[] = {
        {"full input walks, limited from 3.75", false, 1.0f, 3.0f, CS::WALKING},
        {"half input accelerates to 1.875", false, 0.5f, 1.875f, CS::WALKING},
        {"left", false, -1.0f, -3.0f, CS::WALKING},
        {"running shoes double the input, limited from 7.5", true, 1.0f, 5.0f, CS::RUNNING},
        {"running shoes at half input stay below walking pace", true, 0.3f, 2.25f, CS::WALKING},
    };
    for (const Case& c : cases) {
        controller->movement.alwaysRun = c.alwaysRun;
        EXPECT_FLOAT_EQ(DriveOnce(c.x), c.speed) << c.name;
        EXPECT_EQ(State(), c.state) << c.name;
    }
}

TEST_F(MovementHorizontal, ARunSlowsToWalkingPaceWithoutStopping) {
    Place(3.5f, kStandY);
    Step();
    controller->SetVelocity(Vector2(5.0f, 0.0f));
    input->SetX(1.0f);
    std::vector<float> speeds;
    for (int i = 0; i < 12; ++i) {
        Step();
        speeds.push_back(controller->Velocity().x);
    }
    float expected = 5.0f;
    for (float speed : speeds) {
        expected = expected * kGroundF < 3.0f ? 3.0f : expected * kGroundF;
        EXPECT_NEAR(speed, expected, 1e-4f);
    }
    EXPECT_NEAR(speeds[0], 4.7125f, 1e-4f);
    EXPECT_NEAR(speeds[1], 4.4415f, 1e-4f);
    EXPECT_FLOAT_EQ(speeds.back(), 3.0f);
}

TEST_F(MovementHorizontal, ReleasedInputByStyle) {
    struct Case {
        MovementStyle style;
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

TEST_F(MovementHorizontal, AnOpenParachuteOnTheGroundOnlyCoasts) {
    controller->SetIsParachuteDeployed(true);
    EXPECT_NEAR(DriveOnce(1.0f, Vector2(2.0f, 0.0f)), 2.0f * kGroundF, 1e-5f);
}

TEST_F(MovementHorizontal, SideProbesTouchPlatformsWithinTheSkin) {
    controller->wall.canWallSlide = true;  // reach 0.35 + 0.05, so a platform may sit just beyond the probe
    struct Case {
        float gap;
        int actions;
    } cases[] = {{0.30f, 1}, {0.3505f, 1}, {0.36f, 0}, {0.45f, 0}};
    for (const Case& c : cases) {
        GameObject* box =
            Box("Background", Vector3(3.5f + c.gap + 0.5f, kStandY + 0.5f, 0.0f), Vector3(1.0f, 3.0f, 1.0f));
        auto* mover = box->AddComponent<CountingPlatform>();
        Place(3.5f, kStandY);
        Step();
        // Every side probe of the right side touches it: three of them.
        EXPECT_EQ(mover->actions, 3 * c.actions) << c.gap;
        Object::Destroy(box);
        Step();
    }
}

TEST_F(MovementHorizontal, PushingIntoAWallIsUndone) {
    // The wall's face at 4.0: the side probes just touch it from x = 3.65.
    Box("Background", Vector3(4.5f, kStandY, 0.0f), Vector3(1.0f, 3.0f, 1.0f));
    Place(3.65f, kStandY);
    input->SetX(1.0f);
    Step(3);
    EXPECT_NEAR(Position().x, 3.65f, 1e-4f);
    EXPECT_FLOAT_EQ(controller->Velocity().x, 0.0f);
    EXPECT_EQ(State(), CS::IDLE);
}

TEST_F(MovementHorizontal, ALadderThatForbidsSidewaysMovesHoldsTheCharacter) {
    struct Case {
        bool sideways;
        float velocity;
        bool moves;
    } cases[] = {{false, 2.0f, false}, {false, -2.0f, false}, {true, 2.0f, true}};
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

}  // namespace
}  // namespace lodestar
