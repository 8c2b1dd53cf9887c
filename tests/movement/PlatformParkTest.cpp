/*
 * Loads the PlatformPark sandbox level and checks it as a whole: that its stations exist, that air
 * and fuel are refilled, and that a scripted run gets through them. Load comes first in each test,
 * because it finds the miner and the health the checks read. The tests then step the engine and
 * look at the miner after each frame or at the end. The scripted test ties its checks to frame
 * numbers, so a change to the script's timing or the level's layout has to be matched here.
 */
#include "SandboxSceneTest.h"

#include "movement/BackAndForthPlatform.h"
#include "movement/CharacterTouchControls.h"
#include "movement/BarrelPlatform.h"
#include "movement/Brick.h"
#include "movement/DecayingPlatform.h"
#include "movement/FallingPlatform.h"
#include "movement/KillBox.h"
#include "movement/LadderControl.h"
#include "movement/PassthroughPlatform.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "movement/RopeControl.h"
#include "movement/SlidingPlatform.h"
#include "movement/SlipperyPlatform.h"
#include "movement/SpringboardPlatform.h"
#include "movement/TopStepPlatform.h"
#include "movement/UnBreakableBrick.h"
#include "movement/UpAndDownPlatform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/PresentationSystems.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace lodestar {
namespace {

class MovementPlatformPark : public SandboxSceneTest {
protected:
    // Sets the pointers that At and the tests dereference; they are null until it has run. A
    // script path makes the level play recorded input, and the default of null leaves the driving
    // to the test.
    void Load(const char* script = nullptr) {
        LoadSandbox("PlatformPark", script);
        miner = Object::FindObjectOfType<RaycastCharacterController>();
        health = Object::FindObjectOfType<SimpleHealth>();
        ASSERT_NE(miner, nullptr);
        ASSERT_NE(health, nullptr);
    }
    Vector3 At() const { return miner->transform()->position(); }

    RaycastCharacterController* miner = nullptr;
    SimpleHealth* health = nullptr;
};

TEST_F(MovementPlatformPark, HoldsEveryPlatformKindALadderAndARope) {
    Load();
    EXPECT_NE(Object::FindObjectOfType<PassthroughPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<SpringboardPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UpAndDownPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<BackAndForthPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<BarrelPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<DecayingPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<SlidingPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<SlipperyPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<FallingPlatform>(), nullptr);
    // Exactly two are expected, unlike the other kinds, where one object found is enough.
    EXPECT_EQ(Object::FindObjectsOfType<RespawnPoint>().size(), 2u);
    EXPECT_NE(Object::FindObjectOfType<KillBox>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<Brick>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UnBreakableBrick>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<LadderControl>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<TopStepPlatform>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<RopeControl>(), nullptr);
    // The delta is read after a step has run with the level loaded. It is a 60 Hz frame times the
    // time scale: 1.2 / 60 = 0.02.
    engine.Step();
    EXPECT_NEAR(Time::deltaTime(), 0.02f, 1e-6f) << "the level's time scale";
}

// Both tanks start almost empty, so without a refill the walk would use up the air. Air only has
// to be above 90 percent, because walking keeps drawing on it, while fuel, which the walk does not
// use, must be exactly full.
TEST_F(MovementPlatformPark, AirAndFuelNeverRunOut) {
    Load();
    PlayerManager* player = Object::FindObjectOfType<PlayerManager>();
    ASSERT_NE(player, nullptr);
    // Enough for the first frame's walk, no more.
    player->o2Tank->O2Remaining = 0.1f;
    player->fuelTank->fuelRemaining = 0.1f;
    // One call is enough: the miner is still walking 30 frames later without another.
    Object::FindObjectOfType<CharacterTouchControls>()->JoystickMove(Vector2(1.0f, 0.0f));
    for (int frame = 0; frame < 30; ++frame) engine.Step();
    EXPECT_GT(miner->Velocity().x, 1.0f) << "walking, which costs air";
    EXPECT_EQ(health->Health(), health->maxHealth);
    EXPECT_GT(player->o2Tank->GetO2RemainingPercentage(), 90.0f);
    EXPECT_EQ(player->fuelTank->GetFuelRemainingPercentage(), 100.0f);
}

// The bundled walk through the park, by keys alone.
TEST_F(MovementPlatformPark, TheScriptedWalkUsesEveryStation) {
    Load(LODESTAR_TEST_DIR "/movement/platform_park.script");
    std::set<CharacterState> seen;
    // The start values must lose to the first real reading: -100 is below any height expected at
    // the springboard, and 0 is above the pits.
    float springHeight = -100.0f, lowest = 0.0f;
    bool upstairs = false, died = false, backOnPad = false;
    for (int frame = 2; frame <= 2400; ++frame) {
        engine.Step();
        Vector3 at = At();
        seen.insert(miner->State());
        if (frame == 138) {
            EXPECT_NEAR(at.y, -7.75f, 1e-3f) << "up on the second pass-through platform";
        }
        if (frame == 270) {
            EXPECT_NEAR(at.y, -11.75f, 1e-3f) << "dropped through both";
        }
        // Heights are sampled only between these frames, so a climb at another station cannot pass
        // for the springboard's throw, nor another drop for the pits.
        if (frame > 330 && frame < 450) springHeight = Mathf::Max(springHeight, at.y);
        if (frame > 600 && frame < 1000) lowest = Mathf::Min(lowest, at.y);
        // Taken at a single frame, which must find the miner standing at x = 42.5 on a floor at
        // -6, since -5.75 is that plus 0.25.
        if (frame == 1400) upstairs = Mathf::Abs(at.y - -5.75f) < 1e-3f && Mathf::Abs(at.x - 42.5f) < 1e-3f;
        if (health->Health() == 0) died = true;
        // Rewritten on each frame with health after the death, so the result is that of the last
        // such frame: the miner must still be on the pad, not just have touched it.
        if (died && health->Health() > 0) backOnPad = Mathf::Abs(at.x - 54.5f) < 1e-3f;
    }
    EXPECT_GT(springHeight, -8.0f) << "thrown up by the springboard";
    EXPECT_LT(lowest, -13.0f) << "down in the pits under the bridges";
    EXPECT_TRUE(upstairs) << "up the ladder, over its top onto the upper floor";
    for (CharacterState state :
         {CharacterState::JETPACK, CharacterState::ROPE_CLIMBING, CharacterState::ROPE_SWING,
          CharacterState::ROPE_HANGING, CharacterState::CLIMB_TOP_OF_LADDER_UP, CharacterState::RUNNING})
        EXPECT_EQ(seen.count(state), 1u) << CharacterStateName(state);
    // The broken brick is still found as an object; its disabled collider is what shows the break.
    EXPECT_FALSE(Object::FindObjectOfType<Brick>()->myCollider->enabled()) << "the brick broke";
    EXPECT_TRUE(Object::FindObjectOfType<UnBreakableBrick>()->hasSpawned);
    EXPECT_TRUE(died) << "the spikes";
    EXPECT_TRUE(backOnPad) << "back on the pad last stood on";
}

}  // namespace
}  // namespace lodestar
