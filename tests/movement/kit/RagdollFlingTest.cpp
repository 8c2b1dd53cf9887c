#include "KitTestWorld.h"

#include "movement/LimitVelocity.h"
#include "movement/RagdollControl.h"
#include "movement/ResetSpriteRotation.h"
#include "movement/SwipeForce.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "ui/CameraFollow2D.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

SwipeGesture Swipe(Vector2 vector, GameObject* picked = nullptr) {
    SwipeGesture g;
    g.swipeVector = vector;
    g.pickedObject = picked;
    return g;
}

class RagdollFling : public KitWorld {
protected:
    RagdollFling() { BuildKit(kOpenFloor); }

    // A ragdoll-like body of its own, away from the character, with the component under test.
    RagdollControl* Fling(Rigidbody*& body) {
        body = FreeBody(3.0f, -2.0f, 0.5f);
        return body->gameObject()->AddComponent<RagdollControl>();
    }

    // The level camera with its map switch; its own start needs a mine, so it stays switched off.
    void ShowMap(bool shown) {
        if (map == nullptr) {
            GameObject* go = GameObject::Create("LevelCamera");
            go->AddComponent<Camera>()->SetEnabled(false);
            map = go->AddComponent<CameraFollow2D>();
            map->SetEnabled(false);
        }
        map->mapMode = shown;
    }

    CameraFollow2D* map = nullptr;
};

TEST_F(RagdollFling, ASwipePushesTheDeadBodyByItsVectorOverTheScreen) {
    Rigidbody* body = nullptr;
    RagdollControl* fling = Fling(body);
    fling->forceMultiplier = 720.0f;
    player->playerDead = true;
    Step();
    // x is divided by the screen's height and y by its width: the same 100 pixels push harder across.
    fling->OnSwipe(Swipe(Vector2(100.0f, 100.0f)));
    StepPhysicsOnce();
    const float dt = Time::fixedDeltaTime();
    EXPECT_NEAR(body->velocity().x, 720.0f * 100.0f / Screen::height() / 0.5f * dt, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 720.0f * 100.0f / Screen::width() / 0.5f * dt, 1e-3f);
    EXPECT_FLOAT_EQ(body->velocity().x / body->velocity().y, 1280.0f / 720.0f);
}

TEST_F(RagdollFling, SwipesPushOnlyTheDeadAndOnlyThreeTimesADeath) {
    Rigidbody* body = nullptr;
    RagdollControl* fling = Fling(body);
    fling->forceMultiplier = 720.0f;
    auto pushed = [&] {
        const Vector3 before = body->velocity();
        fling->OnSwipe(Swipe(Vector2(100.0f, 0.0f)));
        StepPhysicsOnce();
        return body->velocity().x > before.x;
    };
    EXPECT_FALSE(pushed()) << "alive";
    player->playerDead = true;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pushed()) << i;
        fling->OnSwipeEnd(Swipe(Vector2(100.0f, -20.0f)));
    }
    EXPECT_EQ(fling->swipeCount, 3);
    EXPECT_TRUE(log.Contains("Swipe End: (100.0, -20.0)"));
    EXPECT_FALSE(pushed()) << "the death's three swipes are used";
    fling->OnSwipeEnd(Swipe(Vector2(100.0f, 0.0f)));
    EXPECT_EQ(fling->swipeCount, 3);
    // Alive again: the count starts over at the next physics step.
    player->playerDead = false;
    StepPhysicsOnce();
    EXPECT_EQ(fling->swipeCount, 0);
}

TEST_F(RagdollFling, TheMapHoldsSwipesBack) {
    Rigidbody* body = nullptr;
    RagdollControl* fling = Fling(body);
    fling->forceMultiplier = 720.0f;
    player->playerDead = true;
    ShowMap(true);
    fling->OnSwipe(Swipe(Vector2(300.0f, 0.0f)));
    fling->OnSwipeEnd(Swipe(Vector2(300.0f, 0.0f)));
    StepPhysicsOnce();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(fling->swipeCount, 0);
    ShowMap(false);
    fling->OnSwipeEnd(Swipe(Vector2(300.0f, 0.0f)));
    EXPECT_EQ(fling->swipeCount, 1);
}

TEST_F(RagdollFling, TheBodyGoesNoFasterThan50WhileDeadAndIsFreeOnceAlive) {
    Rigidbody* body = nullptr;
    Fling(body);
    // Up and away from the floor, so nothing but the cap can slow it.
    auto throwUp = [&] {
        body->transform()->SetPosition(Vector3(3.0f, -2.0f, 0.0f));
        body->SetVelocity(Vector3(-60.0f, 80.0f, 0.0f));
        StepPhysicsOnce();
        StepPhysicsOnce();
    };
    player->playerDead = true;
    throwUp();
    EXPECT_NEAR(body->velocity().magnitude(), 50.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().x / body->velocity().y, -0.75f, 1e-4f) << "capped along its own direction";
    player->playerDead = false;
    throwUp();
    EXPECT_NEAR(body->velocity().magnitude(), 100.0f, 1e-3f);
}

// The ground has no body: it counts as a mass of 1000, so 4 units a second is the threshold.
TEST_F(RagdollFling, AHardHitOnTheGroundIsHeardOnceAndASoftOneNot) {
    struct Case {
        const char* name;
        float speed;
        bool dead;
        int heard;
    } cases[] = {{"4.2 dead", 4.2f, true, 1}, {"3.8 dead", 3.8f, true, 0}, {"8 alive", 8.0f, false, 0}};
    for (const Case& c : cases) {
        Rigidbody* body = nullptr;
        Fling(body);
        // Over one cell of the floor: each cell it touches is a contact of its own.
        body->transform()->SetPosition(Vector3(3.5f, kFloorY + 0.3f, 0.0f));
        body->SetVelocity(Vector3(0.0f, -c.speed, 0.0f));
        player->playerDead = c.dead;
        sounds().played.clear();
        Step(20);
        EXPECT_EQ(sounds().Count("StoneDeath") + sounds().Count("FallDeath"), c.heard) << c.name;
        Object::Destroy(body->gameObject());
        Step();
    }
}

TEST_F(RagdollFling, TheMinersHipsAreFlungBySwipesAfterDeath) {
    auto* hips = character->transform()->Find("Model/Armature/Hips")->GetComponent<Rigidbody>();
    ASSERT_NE(hips, nullptr);
    Step(20);
    player->playerDead = true;
    bridge->EnableRagdoll();
    Step(30);
    const float restX = hips->transform()->position().x;
    // A swipe to the right, dragged over a few frames: the scene binds the updates, the ends are heard.
    inputSystem().InjectTouch(1, TouchPhase::Began, Vector2(300, 300));
    Step();
    for (int x = 360; x <= 700; x += 85) {
        inputSystem().InjectTouch(1, TouchPhase::Moved, Vector2(static_cast<float>(x), 320));
        Step();
    }
    inputSystem().InjectTouch(1, TouchPhase::Ended, Vector2(700, 320));
    Step(30);
    EXPECT_GT(hips->transform()->position().x, restX + 1.0f);
    EXPECT_EQ(hips->GetComponent<RagdollControl>()->swipeCount, 1);
}

TEST_F(RagdollFling, ASwipeFlingsTheCrateItStartedOnAndAnySwipeTheOther) {
    Step();
    // Where the camera looks, the screen's centre: the crate under the pointer.
    GameObject* touched = ControllerKitPieces::BuildSwipeCrate(Vector3(0.0f, 0.0f, 0.0f), false);
    GameObject* any = ControllerKitPieces::BuildSwipeCrate(Vector3(-3.0f, -3.0f, 0.0f), true);
    for (GameObject* crate : {touched, any}) crate->GetComponent<Rigidbody>()->SetUseGravity(false);
    swipes().picker = [](Vector2 p) { return SwipeForce::BodyAt(Vector3(p.x, p.y, 0.0f), 0.0f); };
    auto* fling = touched->GetComponent<SwipeForce>();
    const Vector2 centre(640.0f, 360.0f);
    Step();

    // A press elsewhere does not mark it, a press on it does.
    inputSystem().InjectMouseButton(0, true, Vector2(100.0f, 100.0f));
    Step();
    EXPECT_FALSE(fling->swipeMe);
    inputSystem().InjectMouseButton(0, false, Vector2(100.0f, 100.0f));
    Step();
    inputSystem().InjectMouseButton(0, true, centre);
    Step();
    EXPECT_TRUE(fling->swipeMe);
    inputSystem().InjectMouseButton(0, false, centre);
    Step();

    // A finger on a touch screen presses no mouse button: the swipe's picked object marks the crate.
    fling->swipeMe = false;
    // A swipe that starts on the touched crate throws it, and the other one too.
    inputSystem().InjectTouch(2, TouchPhase::Began, centre);
    Step();
    inputSystem().InjectTouch(2, TouchPhase::Moved, centre + Vector2(150.0f, 0.0f));
    Step();
    inputSystem().InjectTouch(2, TouchPhase::Ended, centre + Vector2(300.0f, 0.0f));
    StepPhysicsOnce();
    EXPECT_GT(touched->GetComponent<Rigidbody>()->velocity().x, 5.0f);
    EXPECT_FALSE(fling->swipeMe) << "used up by the throw";
    EXPECT_GT(any->GetComponent<Rigidbody>()->velocity().x, 5.0f);

    // A swipe that starts on empty ground throws only the one that takes any swipe.
    for (GameObject* crate : {touched, any}) crate->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    inputSystem().InjectTouch(3, TouchPhase::Began, Vector2(100.0f, 600.0f));
    Step();
    inputSystem().InjectTouch(3, TouchPhase::Moved, Vector2(250.0f, 600.0f));
    Step();
    inputSystem().InjectTouch(3, TouchPhase::Ended, Vector2(400.0f, 600.0f));
    StepPhysicsOnce();
    EXPECT_FLOAT_EQ(touched->GetComponent<Rigidbody>()->velocity().x, 0.0f);
    EXPECT_GT(any->GetComponent<Rigidbody>()->velocity().x, 5.0f);

    // Never faster than its maximum.
    any->GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f, 90.0f, 0.0f));
    StepPhysicsOnce();
    EXPECT_NEAR(any->GetComponent<Rigidbody>()->velocity().y, 50.0f, 1e-3f);
}

// The squared speed is compared with maxVelocity itself: the default 5 damps from about 2.24.
TEST_F(RagdollFling, LimitVelocityDampsBySquaredSpeed) {
    struct Case {
        float speed;
        float after;
    } cases[] = {{2.2f, 2.2f}, {2.3f, 2.3f * 0.9f}, {4.0f, 3.6f}};
    for (const Case& c : cases) {
        Rigidbody* body = FreeBody(3.0f, -2.0f);
        body->gameObject()->AddComponent<LimitVelocity>();
        Step();
        body->SetVelocity(Vector3(c.speed, 0.0f, 0.0f));
        LogCapture log;
        StepPhysicsOnce();
        EXPECT_NEAR(body->velocity().x, c.after, 1e-4f) << c.speed;
        EXPECT_TRUE(log.Contains(fmt::format("Body squared speed {:.3f}", c.speed * c.speed))) << c.speed;
        // A kinematic body is not its to damp: not even looked at.
        body->SetIsKinematic(true);
        log.Clear();
        StepPhysicsOnce();
        EXPECT_FALSE(log.Contains("squared speed"));
        Object::Destroy(body->gameObject());
        Step();
    }
}

TEST_F(RagdollFling, ResetSpriteRotationTakesItsLocalQuaternionAsDegrees) {
    GameObject* parent = GameObject::Create("Rolling");
    parent->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 135.0f));
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform()->SetParent(parent->transform(), false);
    sprite->AddComponent<ResetSpriteRotation>();
    Step();
    // Its local rotation was the identity (0, 0, 0, 1): upright.
    Vector3 e = sprite->transform()->eulerAngles();
    EXPECT_NEAR(Quaternion::Angle(sprite->transform()->rotation(), Quaternion::identity()), 0.0f, 1e-3f);
    // Now under a parent turned 135 degrees its local rotation is that turn undone: q.z is large, but
    // only q.x and q.y count, and those are 0.
    Step();
    EXPECT_NEAR(Quaternion::Angle(sprite->transform()->rotation(), Quaternion::identity()), 0.0f, 1e-3f);
    // A local tilt of 40 degrees about x has q.x = sin(20 degrees): the sprite leans 0.34 degrees.
    sprite->transform()->SetLocalRotation(Quaternion::Euler(40.0f, 0.0f, 0.0f));
    const Quaternion q = sprite->transform()->localRotation();
    Step();
    e = sprite->transform()->eulerAngles();
    EXPECT_NEAR(e.x, q.x, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace lodestar
