/*
 * Checks that one component puts a level's physics settings in place: gravity, time scale and the
 * pairs of layers that do not collide. The settings are applied during the first Step and not when
 * the component is added, so a test can still change its fields after SetUp. One test measures the
 * outcome on a jumping character instead of reading the settings back.
 */
#include "MovementTestWorld.h"

#include "movement/SetUpPhysics.h"
#include "platform/core/Time.h"

namespace lodestar {
namespace {

class MovementSetUpPhysics : public MovementWorld {
protected:
    // The clock steps 1/60 s, which the level's time scale of 1.2 turns into 0.02 s of game time.
    MovementSetUpPhysics() : MovementWorld(1.0f / 60.0f) {}
    void SetUp() override {
        Build(kOpenFloor);
        Physics::SetGravity(Vector3(0.0f, -9.81f, 0.0f));  // the physics world's own default
        BuildScope build;
        setUp = GameObject::Create("SetUpPhysics")->AddComponent<SetUpPhysics>();
        setUp->character = controller;
    }
    SetUpPhysics* setUp = nullptr;
};

TEST_F(MovementSetUpPhysics, TheLevelsGravityTimeScaleAndIgnoredLayersReadBack) {
    Step();
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -12.0f, 0.0f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
    // The scale was set during the first step, so the delta is read after a second one: 1/60 * 1.2
    // = 0.02.
    Step();
    EXPECT_NEAR(Time::deltaTime(), 0.02f, 1e-6f) << "the game's step";
    // The ignored layer appears among the others too, since it must not collide with itself.
    const int ignored = 2;
    for (int other : {0, 2, controller->backgroundLayer, controller->passThroughLayer, controller->climableLayer})
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ignored, other)) << other;
    for (int other :
         {1, controller->ladderPassThroughLayer, LayerMask::NameToLayer("Ore"), LayerMask::NameToLayer("OtherPhysics")})
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ignored, other)) << other;
}

TEST_F(MovementSetUpPhysics, AHeldJumpReachesTwoAndAHalfCells) {
    Place(7.5f, kStandY);
    // Lets the character settle, so that the jump is measured from a true standing height.
    Step(10);
    float floor = Position().y;
    ASSERT_NEAR(floor, kStandY, 1e-3f);
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    float highest = floor;
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = Mathf::Max(highest, Position().y);
    }
    // Under the physics world's -9.81 the same jump would reach 3.03 cells.
    EXPECT_NEAR(highest - floor, 2.48f, 0.02f);
}

// Layer 11 is still paired with 0 and 2, but the background layer is known through the character,
// and without one that pair keeps colliding.
TEST_F(MovementSetUpPhysics, ItsOwnValuesAndNoCharacterAreTaken) {
    setUp->gravity = -5.0f;
    setUp->timeScale = 0.5f;
    setUp->character = nullptr;
    setUp->ignoreColliderLayers = {11};
    Step();
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -5.0f, 0.0f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 2));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, controller->backgroundLayer));
}

}  // namespace
}  // namespace lodestar
