/*
 * Loads the ControllerKit sandbox scene and checks it twice: once as loaded, for its samples and
 * the links between them, and once played through by an input script. In the walk the test steps
 * the engine itself and gathers what it sees into extremes, flags and a set of states, because a
 * push, a death or a climb is over before the last frame. Load must come first in a test, since it
 * fills the pointers that the checks use.
 */
#include "../SandboxSceneTest.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollControl.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "movement/SwipeForce.h"
#include "movement/kit/BarrelPush.h"
#include "movement/kit/Collectable.h"
#include "movement/kit/EnemyAIController.h"
#include "movement/kit/EnemyBounceAndFall.h"
#include "movement/kit/EnemyPatrol.h"
#include "movement/kit/HitBox.h"
#include "movement/kit/JumpOnHead.h"
#include "movement/kit/PushablePullableBox.h"
#include "movement/kit/Shooter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderable.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"

#include <set>

namespace lodestar {
namespace {

class ControllerKitScene : public SandboxSceneTest {
protected:
    void Load(const char* script = nullptr) {
        LoadSandbox("ControllerKit", script);
        player = Object::FindObjectOfType<PlayerManager>();
        ASSERT_NE(player, nullptr);
        miner = player->controller.get();
        ASSERT_NE(miner, nullptr);
        health = miner->GetComponent<SimpleHealth>();
    }
    // Goes by the renderer because collecting a gem hides it and leaves the object in place.
    static int Shown(const std::vector<Collectable*>& gems) {
        int n = 0;
        for (Collectable* gem : gems) n += gem->myRenderer->enabled() ? 1 : 0;
        return n;
    }

    PlayerManager* player = nullptr;
    RaycastCharacterController* miner = nullptr;
    SimpleHealth* health = nullptr;
};

// These counts are tied to the scene's content: a sample added or removed there changes a number
// here. The walk below leans on them too, as it takes the first barrel and the first beetle found
// to be the ones it meets.
TEST_F(ControllerKitScene, HoldsEverySample) {
    Load();
    EXPECT_EQ(Object::FindObjectsOfType<PushablePullableBox>().size(), 4u);
    EXPECT_EQ(Object::FindObjectsOfType<BarrelPush>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<SwipeForce>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Collectable>().size(), 4u);
    EXPECT_EQ(Object::FindObjectsOfType<EnemyBounceAndFall>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<EnemyPatrol>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Shooter>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<JumpOnHead>().size(), 4u);
    auto* biter = Object::FindObjectOfType<EnemyAIController>();
    ASSERT_NE(biter, nullptr);
    EXPECT_EQ(biter->geometry.size(), 4u);
    EXPECT_EQ(biter->targetController.get(), miner);
    EXPECT_NE(miner->GetComponent<HitBox>(), nullptr);
    EXPECT_NE(miner->transform()->Find("Model/Armature/Hips")->GetComponent<RagdollControl>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<SetUpPhysics>(), nullptr);
}

// The bundled walk, by keys and swipes: push and pull a crate, over the stack, a crate off the ledge,
// the barrel, a swipe at the blue crate, emeralds, a stomp on the beetle, the turret's shots to the
// death, three swipes at the body and back on the respawn pad.
TEST_F(ControllerKitScene, TheScriptedWalkMeetsEverySampleOnTheWay) {
    LogCapture log;
    Load(LODESTAR_TEST_DIR "/movement/kit/controller_kit.script");
    auto crates = Object::FindObjectsOfType<PushablePullableBox>();
    auto gems = Object::FindObjectsOfType<Collectable>();
    GameObject* barrel = Object::FindObjectOfType<BarrelPush>()->gameObject();
    auto* biter = Object::FindObjectOfType<EnemyAIController>();
    // Held by Ref because the beetle is destroyed during the walk: the reference then tests false,
    // while a plain pointer would still look set.
    Ref<GameObject> beetle = Object::FindObjectOfType<EnemyBounceAndFall>()->gameObject();
    auto* hips = miner->transform()->Find("Model/Armature/Hips")->GetComponent<Rigidbody>();
    auto* fling = hips->GetComponent<RagdollControl>();
    // The start x is kept with the crate, so the later check measures a shift: from x = 10 it must
    // get past 12.
    std::vector<std::pair<SwipeForce*, float>> swipeCrates;
    for (SwipeForce* crate : Object::FindObjectsOfType<SwipeForce>())
        swipeCrates.emplace_back(crate, crate->transform()->position().x);
    const float barrelAt = barrel->transform()->position().x, biterFloor = biter->transform()->position().y;
    std::set<CharacterState> seen;
    // The air starts at a full 100 and the biter's height at its own floor, so if neither changes
    // during the run, their checks after the loop fail.
    float biterHighest = biterFloor, fastestBody = 0.0f, lowestAir = 100.0f, deathX = 0.0f, flungTo = 0.0f;
    int swipes = 0;
    bool died = false;
    // The script's 1800 frames and the time the body needs to come to rest.
    for (int frame = 2; frame <= 2100; ++frame) {
        engine.Step();
        seen.insert(miner->State());
        biterHighest = Mathf::Max(biterHighest, biter->transform()->position().y);
        lowestAir = Mathf::Min(lowestAir, player->o2Tank->GetO2RemainingPercentage());
        // Death is not the end of the run, as the miner respawns before the loop is over. The x of
        // the first dead frame is the start of the fling, and the swipe count is kept as a
        // maximum, so a later drop in it loses nothing.
        if (player->playerDead) {
            if (!died) deathX = miner->transform()->position().x;
            died = true;
            fastestBody = Mathf::Max(fastestBody, hips->velocity().magnitude());
            flungTo = Mathf::Max(flungTo, hips->transform()->position().x);
            swipes = Mathf::Max(swipes, fling->swipeCount);
        }
        if (frame == 1150) {
            // The walk to the beetle's bumps.
            EXPECT_TRUE(seen.count(CharacterState::PUSHING));
            EXPECT_TRUE(seen.count(CharacterState::PULLING));
            EXPECT_NE(barrel->transform()->position().x, barrelAt);
            for (auto [crate, from] : swipeCrates) EXPECT_GT(crate->transform()->position().x, from + 2.0f);
            EXPECT_LE(Shown(gems), 2);
            int onTheFloor = 0;
            // Exactly 3 of the scene's 4 crates must be down: with 2 the ledge's crate is still
            // up, with 4 one too many has fallen.
            for (PushablePullableBox* crate : crates) onTheFloor += crate->transform()->position().y < -13.4f ? 1 : 0;
            EXPECT_EQ(onTheFloor, 3) << "the ledge's crate was pushed off";
        }
    }
    EXPECT_FALSE(beetle) << "stomped";
    EXPECT_TRUE(died) << "shot three times";
    EXPECT_EQ(swipes, 3);
    EXPECT_GT(flungTo, deathX + 3.0f);
    EXPECT_LE(fastestBody, 50.0f + 1e-3f);
    EXPECT_GT(biterHighest, biterFloor + 0.9f) << "the biter climbed while the miner stood high";
    EXPECT_LT(lowestAir, 100.0f);
    // The respawn has to be complete by the last frame: alive, at full health and on the pad.
    EXPECT_FALSE(player->playerDead);
    EXPECT_EQ(health->Health(), health->maxHealth);
    EXPECT_NEAR(miner->transform()->position().x, 3.5f, 0.2f) << "back on the respawn pad";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace lodestar
