/*
 * Exercises floating texts, the particle pool and the camera shake as components on game objects.
 * Each case starts its own PresentationTestEngine, builds its objects, then runs frames so that
 * effects bound to time can play out, and checks the state between those runs.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/render/SpriteParticles.h"
#include "platform/services/CameraShake.h"
#include "platform/services/FloatingText.h"
#include "platform/services/FloatingTextFollower.h"
#include "platform/services/ParticlePool.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(ServicesFloatingText, MessagesRiseFadeAndFollowTheirObject) {
    PresentationTestEngine world;
    auto* display = GameObject::Create("FloatingText")->AddComponent<FloatingText>();
    display->PushText("+1 GOLD");
    GameObject* dynamite = GameObject::Create("Dynamite");
    auto* follower = dynamite->AddComponent<FloatingTextFollower>();
    follower->PushText("5");  // no display yet: nothing
    EXPECT_EQ(display->messageCount(), 1);
    follower->display = display;
    follower->PushText("5");
    EXPECT_EQ(display->messages(), (std::vector<std::string>{"+1 GOLD", "5"}));
    // Both messages outlast 60 frames and are gone by 120, which brackets their lifetime without
    // fixing its exact length.
    world.engine.RunFrames(60);
    EXPECT_EQ(display->messageCount(), 2);
    world.engine.RunFrames(60);
    EXPECT_EQ(display->messageCount(), 0);
}

TEST(ServicesParticlePool, TemplatesAreBuiltOnceAndReusedOldestFirst) {
    PresentationTestEngine world;
    int built = 0;
    // The builder counts its calls, which tells a newly built object from a reused one.
    Prefab dust("Dust", [&built] {
        ++built;
        GameObject* go = GameObject::Create("Dust");
        go->AddComponent<SpriteParticles>()->lifetime = 0.1f;
        return go;
    });
    auto* pool = GameObject::Create("SpawnSystem")->AddComponent<ParticlePool>();
    // With room for two, the third request must return to the oldest object: a, b, then a again as
    // c, with two builds in all.
    pool->poolSize = 2;
    EXPECT_EQ(ParticlePool::instance(), pool);
    GameObject* a = pool->Spawn(dust, Vector3(1, 2, 0));
    GameObject* b = pool->Next(dust);
    GameObject* target = GameObject::Create("Player");
    target->transform()->SetPosition(Vector3(10, 0, 0));
    // The position is meant in world space even with a parent: the target stands at (10, 0, 0),
    // yet the object ends at (10, 1, -1) and not at (20, 1, -1).
    GameObject* c = pool->Spawn(dust, Vector3(10, 1, -1), Quaternion::identity(), target->transform());
    EXPECT_EQ(built, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(c, a);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(c->transform()->parent(), target->transform());
    EXPECT_EQ(c->transform()->position(), Vector3(10, 1, -1));
    // A finished burst switches itself off, ready to be handed out again.
    world.engine.RunFrames(30);
    EXPECT_FALSE(b->activeSelf());
    // The first object was handed out again as c, so b is now the oldest. Next also switches it
    // back on.
    EXPECT_EQ(pool->Next(dust), b);
    EXPECT_TRUE(b->activeSelf());
}

TEST(ServicesCameraShake, ShakesEveryCameraAndSettlesBack) {
    PresentationTestEngine world;
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camObject->AddComponent<Camera>();
    // The dynamite's blast: 3 swings of 1/50 s, then back to rest.
    CameraShake::ShakeAll(ShakeType::CameraMatrix, 3, Vector3(1, 1, 1), Vector3(1, 1, 1), 0.25f, 50.0f, 0.6f, 1.0f, true);
    // The object was given just a Camera, so ShakeAll must have added this component itself.
    CameraShake* shake = cam->GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    world.engine.Step();
    EXPECT_TRUE(shake->isShaking());
    EXPECT_GT(cam->shakePosition.magnitude(), 0.0f);
    // A swing of up to 0.25 on each of three axes is at most 0.25 * sqrt(3), about 0.433, long;
    // the last term allows for rounding.
    EXPECT_LE(cam->shakePosition.magnitude(), 0.25f * std::sqrt(3.0f) + 1e-4f);
    // This kind of shake goes through the camera's shakePosition and leaves the object's transform
    // alone.
    EXPECT_EQ(camObject->transform()->position(), Vector3(0, 0, -10));
    world.engine.RunFrames(10);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(cam->shakePosition, Vector3::zero());
    EXPECT_EQ(CameraShake::interfaceOffset(), Vector2::zero());
    // Moving the camera object itself puts it back where it was.
    shake->Shake(ShakeType::LocalPosition, 23, Vector3(0, 0, 2), Vector3::zero(), 0.03f, 10.0f, 0.0f, 1.0f, true);
    world.engine.RunFrames(5);
    EXPECT_NE(camObject->transform()->position(), Vector3(0, 0, -10));
    // The shake is along z alone, so x must hold still while the object moves.
    EXPECT_NEAR(camObject->transform()->position().x, 0.0f, 1e-5f);
    // Long enough for all the swings to end. The exact comparison below demands the starting
    // position itself and not one close to it.
    world.engine.RunFrames(200);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(camObject->transform()->position(), Vector3(0, 0, -10));
}

}  // namespace
}  // namespace lodestar
