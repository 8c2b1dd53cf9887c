/*
 * Tests the walker, the bat, the turret's shots and the gems on an open floor, with the miner
 * parked at x = 12.5 until a test needs it elsewhere. Behaviour over time is shown by running
 * frames at 60 a second. Where an exact number matters, a test calls the touch or kill method
 * itself, so no movement or gravity comes between the call and the check. The camera starts at x =
 * 0, and its distance decides whether a walker wakes.
 */
#include "KitTestWorld.h"

#include "movement/kit/Collectable.h"
#include "movement/kit/EnemyBounceAndFall.h"
#include "movement/kit/EnemyBounceAndFallInput.h"
#include "movement/kit/EnemyPatrol.h"
#include "movement/kit/HitBox.h"
#include "movement/kit/JumpOnHead.h"
#include "movement/kit/Projectile.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Tween.h"

namespace lodestar {
namespace {

class KitEnemies : public KitWorld {
protected:
    KitEnemies() {
        BuildKit(kOpenFloor);
        Place(12.5f, kStandY);
        Step(5);
    }

    HitBox& PlayerHitBox() { return *character->GetComponent<HitBox>(); }
    Collider& HeadOf(GameObject* enemy) { return *enemy->transform()->Find("Head")->GetComponent<Collider>(); }
    int Shots() const { return static_cast<int>(Object::FindObjectsOfType<Projectile>().size()); }
};

TEST_F(KitEnemies, TheWalkerSleepsTillTheCameraComesThenTurnsAtWalls) {
    // A wall from x = 0 to 1, standing on the floor. The walker wakes within 3 of the camera, so
    // it sleeps at 4 with the camera at 0 and wakes once the camera is at 1.5, which is 2.5 away.
    Box("Background", Vector3(0.5f, -5.0f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
    GameObject* go = ControllerKitPieces::BuildWalker(Vector3(4.0f, kFloorY, 0.0f), 3.0f);
    auto* walker = go->GetComponent<EnemyBounceAndFall>();
    auto* input = go->GetComponent<EnemyBounceAndFallInput>();
    int heard = 0;
    walker->CharacterAnimationEvent.Subscribe([&heard](CharacterState, CharacterState) { ++heard; });
    Seconds(0.5f);
    EXPECT_FALSE(walker->controllerActive) << "the camera is 4 away";
    EXPECT_EQ(heard, 30) << "its look hears its state in every frame, asleep too";
    EXPECT_FLOAT_EQ(go->transform()->position().x, 4.0f);
    camera->transform()->SetPosition(Vector3(1.5f, 0.0f, -10.0f));
    Seconds(0.5f);
    ASSERT_TRUE(walker->controllerActive);
    EXPECT_LT(go->transform()->position().x, 4.0f) << "walking left";
    // Into the wall at x = 1: it stops there and turns round.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(input->direction, 1.0f);
    EXPECT_GT(walker->Velocity().x, 0.5f);
    EXPECT_GT(go->transform()->position().x, 1.0f + 0.45f - 0.01f);
}

TEST_F(KitEnemies, TheWalkerHurtsEveryTouchTillTheHealthIsGoneAndTurnsEachTime) {
    GameObject* go = ControllerKitPieces::BuildWalker(Vector3(4.0f, kFloorY, 0.0f), 3.0f);
    auto* walker = go->GetComponent<EnemyBounceAndFall>();
    auto* input = go->GetComponent<EnemyBounceAndFallInput>();
    Step();
    // It starts walking left. The touch that takes the last health turns it too; after that it is done.
    const float directions[] = {1.0f, -1.0f, 1.0f, 1.0f};
    // The touches are called directly, with no frame between them. Health goes 2, 1, 0, 0 and the
    // direction 1, -1, 1, 1 from a start of -1: the third touch still turns the walker, the fourth
    // finds hasHitPlayer set and changes nothing.
    for (int touch = 1; touch <= 4; ++touch) {
        walker->OnTriggerEnter(*PlayerCollider());
        EXPECT_EQ(health->Health(), std::max(0, 3 - touch)) << touch;
        EXPECT_EQ(walker->hasHitPlayer, touch >= 3) << touch;
        EXPECT_FLOAT_EQ(input->direction, directions[touch - 1]) << touch;
    }
}

TEST_F(KitEnemies, ThePatrollerTurnsAtItsEndsAndHurtsOnceInItsLife) {
    GameObject* bat = ControllerKitPieces::BuildPatroller(Vector3(3.0f, -3.0f, 0.0f), 2.0f, 5.0f, 2.0f, false);
    auto* patrol = bat->GetComponent<EnemyPatrol>();
    float lowest = 99.0f, highest = -99.0f;
    // From 3 at 2 units a second, 300 frames cover 10 units: to 5, back to 2, to 5 again and 2
    // more to the left, so both ends are met. One frame moves the bat 0.033, hence the 0.05
    // allowed at the ends.
    for (int i = 0; i < 300; ++i) {
        Step();
        lowest = std::min(lowest, bat->transform()->position().x);
        highest = std::max(highest, bat->transform()->position().x);
        if (i == 70) {
            // Past 5 going right: it turns and shows the way it was going.
            EXPECT_LT(patrol->velocity, 0.0f);
            EXPECT_FLOAT_EQ(bat->transform()->localScale().x, 1.0f);
        }
    }
    EXPECT_NEAR(lowest, 2.0f, 0.05f);
    EXPECT_NEAR(highest, 5.0f, 0.05f);

    // The miner to its right: hurt once, and the bat turns away to the left.
    patrol->velocity = 2.0f;
    patrol->OnTriggerEnter(*PlayerCollider());
    EXPECT_EQ(health->Health(), 2);
    EXPECT_FLOAT_EQ(patrol->velocity, -2.0f);
    patrol->OnTriggerEnter(*PlayerCollider());
    EXPECT_EQ(health->Health(), 2) << "once in its life";
    // Having hurt, it can no longer be stomped.
    patrol->KillFromAbove(PlayerHitBox(), HeadOf(bat));
    EXPECT_FALSE(patrol->isDead);
}

TEST_F(KitEnemies, AKilledPatrollerDropsOutOfSightAndIsGone) {
    GameObject* bat = ControllerKitPieces::BuildPatroller(Vector3(3.0f, -3.0f, 0.0f), 2.0f, 5.0f, 2.0f, false);
    auto* patrol = bat->GetComponent<EnemyPatrol>();
    // This reference goes false once the bat is destroyed; the plain pointer must not be used
    // after that.
    Ref<GameObject> alive = bat;
    Step();
    patrol->Kill();
    EXPECT_FALSE(bat->GetComponentInChildren<SpriteRenderer>()->enabled());
    EXPECT_TRUE(bat->GetComponentInChildren<SpriteParticles>()->isPlaying());
    Seconds(0.3f);
    EXPECT_LT(bat->transform()->position().y, -3.2f);
    EXPECT_LT(patrol->velocity, -2.0f) << "falling faster and faster";
    Seconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(KitEnemies, ABobblingPatrollerBobsUpAndSettlesEverySecond) {
    // Speed 0 and far ends take the patrol out of play, which leaves the bob alone. The 60 frames
    // cover the first second, and 0.2 s more reach past the next start.
    GameObject* bat = ControllerKitPieces::BuildPatroller(Vector3(3.0f, -3.0f, 0.0f), -50.0f, 50.0f, 0.0f, true);
    float top = -3.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        top = std::max(top, bat->transform()->position().y);
    }
    EXPECT_GT(top, -3.0f + 0.25f);
    EXPECT_LE(top, -3.0f + 0.5f);
    EXPECT_NEAR(bat->transform()->position().y, -3.0f, 1e-3f) << "still again after the second";
    Seconds(0.2f);
    EXPECT_GT(bat->transform()->position().y, -3.0f + 0.1f) << "the next bob began at 1.05 s";
    // The punch's own shape: nothing at either end, never past the punch.
    Tween* tween = bat->GetComponent<Tween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->Offset(0.0f), Vector3::zero());
    EXPECT_EQ(tween->Offset(1.0f), Vector3::zero());
    for (float t = 0.0f; t < 1.0f; t += 0.01f) EXPECT_LE(Mathf::Abs(tween->Offset(t).y), 0.5f);
}

// Coming down on a head: the enemy dies and a walker or a bat throws the miner up, keeping its x speed.
TEST_F(KitEnemies, AStompKillsAndBouncesTheStomper) {
    struct Case {
        const char* name;
        // Builds a fresh enemy for its case. The three are to stay at x = 6.5 under the falling
        // miner: the walker has a wake distance of 0, the bat no speed and the chaser no target.
        GameObject* (*build)();
        bool bounces;
    } cases[] = {
        {"walker", [] { return ControllerKitPieces::BuildWalker(Vector3(6.5f, kFloorY, 0.0f), 0.0f); }, true},
        {"patroller", [] { return ControllerKitPieces::BuildPatroller(Vector3(6.5f, -5.2f, 0.0f), 0, 50, 0, false); },
         true},
        {"chaser", [] { return ControllerKitPieces::BuildChaser(Vector3(6.5f, kFloorY, 0.0f), nullptr, {}); }, false},
    };
    for (const Case& c : cases) {
        Ref<GameObject> enemy = c.build();
        Step();
        // Straight down from above its head, falling.
        Place(6.5f, -2.5f);
        controller->SetVelocity(Vector2(0.0f, -6.0f));
        float highestSpeedUp = -99.0f;
        // Stops as soon as the enemy is gone. The peak is asked to pass 5 and not to equal 7,
        // since gravity may have taken some of the bounce by the time a frame is read.
        for (int i = 0; i < 40 && enemy; ++i) {
            Step();
            highestSpeedUp = std::max(highestSpeedUp, controller->Velocity().y);
        }
        EXPECT_EQ(health->Health(), 3) << c.name << ": the head was met before the body";
        if (c.bounces) {
            EXPECT_GT(highestSpeedUp, 5.0f) << c.name;
        }
        Seconds(0.6f);
        EXPECT_FALSE(enemy) << c.name;
        // The miner leaves before the next enemy is built on the same spot, or they would meet
        // without the drop.
        Place(12.5f, kStandY);
        Step(10);
    }

    // Exactly: the bounce speed in y, the stomper's own x kept.
    GameObject* walker = ControllerKitPieces::BuildWalker(Vector3(3.0f, kFloorY, 0.0f), 0.0f);
    Step();
    controller->SetVelocity(Vector2(1.5f, -4.0f));
    walker->GetComponent<EnemyBounceAndFall>()->KillFromAbove(PlayerHitBox(), HeadOf(walker));
    EXPECT_EQ(controller->Velocity(), Vector2(1.5f, 7.0f));
    EXPECT_FALSE(HeadOf(walker).enabled());

    // Knocked from below, a walker is thrown up and dies; one that is already dying is left alone.
    auto* knocked = ControllerKitPieces::BuildWalker(Vector3(9.0f, kFloorY, 0.0f), 0.0f)->GetComponent<EnemyBounceAndFall>();
    Step();
    knocked->KillFromBelow(1.0f);
    EXPECT_FLOAT_EQ(knocked->Velocity().y, 30.0f);
    EXPECT_TRUE(knocked->hasHitPlayer);
    // Set to zero so that a second throw would show as 30 again.
    knocked->SetVelocity(Vector2(0.0f, 0.0f));
    knocked->KillFromBelow(1.0f);
    EXPECT_FLOAT_EQ(knocked->Velocity().y, 0.0f);
}

TEST_F(KitEnemies, TheTurretFiresEveryThreeSecondsAndAShotHurtsOnce) {
    // The checks fall at 2.9, 3.1, 4.7 and 6.1 s after the turret is built: before the first shot,
    // just after it, after its hit and just after the second shot.
    ControllerKitPieces::BuildTurret(Vector3(10.5f, -5.3f, 0.0f));
    Place(4.5f, kStandY);
    Seconds(2.9f);
    EXPECT_EQ(Shots(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Shots(), 1);
    // 4 units a second to the left: it reaches the miner 5.5 away about 1.3 s later and is gone.
    Seconds(1.6f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(health->Health(), 2);
    Seconds(1.4f);
    EXPECT_EQ(Shots(), 1) << "the second shot, at 6 s";

    // A shot past its minX is gone too.
    Ref<GameObject> shot = Object::Instantiate(ControllerKitPieces::ShotPrefab(), Vector3(3.0f, -1.0f, 0.0f),
                                               Quaternion::identity());
    // At 4 units a second the shot is at 2.6 after 0.1 s, still short of this limit, and would be
    // at 2.2 after 0.2 s, beyond it.
    shot->GetComponent<Projectile>()->minX = 2.5f;
    Seconds(0.1f);
    EXPECT_TRUE(shot);
    Seconds(0.1f);
    EXPECT_FALSE(shot);
}

// Takes the gem in the miner's place and counts the calls, so a second collection would show.
class CountingHitBox : public HitBox {
public:
    int collected = 0;
    void Collect(Collectable&) override { ++collected; }
};

TEST_F(KitEnemies, AGemIsCollectedOnceByAHitBoxAndThenGone) {
    // On the floor: the ground touches it and takes nothing.
    GameObject* gem = ControllerKitPieces::BuildGem(Vector3(3.0f, kFloorY + 0.2f, 0.0f));
    Step(5);
    EXPECT_TRUE(gem->GetComponent<SpriteRenderer>()->enabled());
    GameObject* catcher = Box("Default", Vector3(3.0f, kFloorY + 0.5f, 0.0f), Vector3(0.5f, 0.5f, 1.0f));
    auto* hitBox = catcher->AddComponent<CountingHitBox>();
    Step(3);
    EXPECT_EQ(hitBox->collected, 1);
    EXPECT_FALSE(gem->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(gem->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(gem->GetComponentInChildren<SpriteParticles>()->isPlaying());
    // Moving away and back makes a new touch, which merely staying on the spot would not. The
    // gem's collider is off by now, so the count stays at 1.
    catcher->transform()->SetPosition(Vector3(8.0f, -2.0f, 0.0f));
    Step(3);
    catcher->transform()->SetPosition(Vector3(3.0f, kFloorY + 0.5f, 0.0f));
    Step(3);
    EXPECT_EQ(hitBox->collected, 1);
}

}  // namespace
}  // namespace lodestar
