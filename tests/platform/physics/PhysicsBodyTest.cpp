#include "PhysicsScene.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace lodestar {
namespace {

TEST_F(PhysicsScene, BoxRestsOnTilesAndFallsWhenTheCellIsDug) {
    TileCollider* tiles = Tiles({0, 0, 0}, 5, 5, 10);  // one row, top at y -5
    // Narrower than a cell, so it fits the hole left by digging.
    GameObject* crate = Box("Crate", {3.5f, -2, 0}, {0.8f, 0.8f, 1});
    Rigidbody* rb = Dynamic(crate);
    Steps(150);
    // Box2D keeps a hair of skin between resting boxes.
    EXPECT_NEAR(crate->transform()->position().y, -4.6f, 0.02f);
    EXPECT_NEAR(crate->transform()->position().x, 3.5f, 1e-3f);
    EXPECT_TRUE(rb->IsSleeping());

    tiles->SetCellSolid(5, 3, false);
    Steps(60);
    EXPECT_LT(crate->transform()->position().y, -6.0f);
}

TEST_F(PhysicsScene, GravityIsSettableAndWakesRestingBodies) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Box("Floor", {0, 0, 0}, {10, 1, 1});
    GameObject* crate = Box("Crate", {0, 1.01f, 0});
    Rigidbody* rb = Dynamic(crate);
    Steps(120);
    ASSERT_TRUE(rb->IsSleeping());
    Physics::SetGravity({0, 12, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(0, 12, 0));
    Steps(30);
    EXPECT_GT(crate->transform()->position().y, 2.0f);
}

TEST_F(PhysicsScene, ForceModesTable) {
    struct Case {
        ForceMode mode;
        float velocity;  // after one step, for 10 units on a mass of 2
    };
    const std::vector<Case> cases = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                                     {ForceMode::Acceleration, 10.0f * 0.02f},
                                     {ForceMode::Impulse, 10.0f / 2},
                                     {ForceMode::VelocityChange, 10.0f}};
    Physics::SetGravity(Vector3::zero());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* go = Box("Body", {0, 0, 0});
        Rigidbody* rb = Dynamic(go, 2.0f);
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-4f);
        // One more step: forces act for one step only.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-4f);
        rb->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
        EXPECT_NEAR(rb->angularVelocity().z, 1.0f, 1e-4f);
        Object::Destroy(go);
        Steps(1);
    }
}

TEST_F(PhysicsScene, SettingsOfABody) {
    Physics::SetGravity(Vector3::zero());
    GameObject* go = Box("Body", {0, 0, 0});
    Rigidbody* rb = Dynamic(go);
    rb->SetDrag(5.0f);
    rb->SetVelocity({4, 0, 0});
    Steps(10);
    EXPECT_LT(rb->velocity().x, 2.5f);

    rb->SetDrag(0.0f);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    rb->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(rb->angularVelocity().z, 0.0f);

    // Without gravity a body floats; with it, it falls.
    rb->SetVelocity(Vector3::zero());
    Physics::SetGravity({0, -9.81f, 0});
    rb->SetUseGravity(false);
    Steps(10);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-6f);
    rb->SetUseGravity(true);
    Steps(10);
    EXPECT_LT(go->transform()->position().y, -0.1f);
}

TEST_F(PhysicsScene, KinematicBodiesFollowTheirTransformAndMovePosition) {
    GameObject* go = Box("Platform", {0, 0, 0});
    Rigidbody* rb = Dynamic(go);
    rb->SetIsKinematic(true);
    Steps(10);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));  // no gravity on a kinematic body

    go->transform()->SetPosition({2, 0, 0});
    EXPECT_TRUE(Physics::Raycast({2, 3, 0}, {0, -1, 0}, 3.0f));

    rb->MovePosition({2, 1, 0});
    EXPECT_EQ(go->transform()->position(), Vector3(2, 0, 0));  // not before the step
    Steps(1);
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 1e-4f);
    Steps(5);
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 1e-4f);  // arrived, and stopped there
}

TEST_F(PhysicsScene, DynamicBodiesWriteBackAndCanBeTeleported) {
    GameObject* go = Box("Crate", {0, 10, 4});
    go->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // the model faces the other way
    Rigidbody* rb = Dynamic(go);
    rb->AddTorque({0, 0, 2}, ForceMode::VelocityChange);
    Steps(10);
    const Vector3 p = go->transform()->position();
    EXPECT_LT(p.y, 10.0f);
    EXPECT_EQ(p.z, 4.0f);  // depth is for drawing and stays
    const Vector3 facing = go->transform()->rotation() * Vector3::forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f);  // still turned away about y, while it spins about z
    EXPECT_GT(Vector3::Angle(go->transform()->up(), Vector3::up()), 5.0f);

    go->transform()->SetPosition({50, 50, 4});
    Steps(1);
    EXPECT_NEAR(go->transform()->position().x, 50.0f, 1e-3f);
    EXPECT_LT(go->transform()->position().y, 50.0f);
}

TEST_F(PhysicsScene, ChildCollidersMakeOneBody) {
    GameObject* body = GameObject::Create("Body");
    GameObject* left = Box("Left", {-1, 0, 0});
    GameObject* right = Box("Right", {1, 0, 0});
    left->transform()->SetParent(body->transform());
    right->transform()->SetParent(body->transform());
    Rigidbody* rb = Dynamic(body, 3.0f);
    Box("Floor", {0, -3, 0}, {10, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), right);
    EXPECT_EQ(hit.rigidbody(), rb);
    Steps(120);
    // Both halves rest on the floor together.
    EXPECT_NEAR(left->transform()->position().y, -2.0f, 0.03f);
    EXPECT_NEAR(right->transform()->position().y, -2.0f, 0.03f);
    EXPECT_NEAR(right->transform()->position().x - left->transform()->position().x, 2.0f, 1e-3f);

    // Without the body each collider stands alone again, where it is.
    Object::Destroy(rb);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), right);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(PhysicsScene, ExplosionPushesOnlyMaskedBodiesAway) {
    Physics::SetGravity(Vector3::zero());
    const int ore = LayerMask::NameToLayer("Ore");
    const int other = LayerMask::NameToLayer("OtherPhysics");
    const int player = LayerMask::NameToLayer("Player");
    struct Target {
        GameObject* go;
        Rigidbody* rb;
    };
    auto make = [&](const char* name, const Vector3& at, int layer) {
        GameObject* go = Circle(name, at, 0.25f, layer);
        return Target{go, Dynamic(go)};
    };
    const Target right = make("Right", {2, 0, 0}, ore);
    const Target left = make("Left", {-3, 0, 0}, other);
    const Target above = make("Above", {0, 1, 0}, ore);
    const Target person = make("Person", {1, 0, 0}, player);
    const Target far = make("Far", {5, 0, 0}, ore);  // its edge is beyond 4.5

    const Vector3 centre(0, 0, 0);
    const float radius = 4.5f;
    for (Collider* c : Physics::OverlapSphere(centre, radius, LayerMask::GetMask({"Ore", "OtherPhysics"})))
        if (Rigidbody* rb = c->attachedRigidbody()) rb->AddExplosionForce(2.5f, centre, radius, 1.0f);

    EXPECT_GT(right.rb->velocity().x, 0.0f);
    EXPECT_GT(right.rb->velocity().y, 0.0f);  // the upward modifier lifts bodies level with the blast
    EXPECT_LT(left.rb->velocity().x, 0.0f);
    EXPECT_GT(above.rb->velocity().y, 0.0f);
    EXPECT_EQ(person.rb->velocity(), Vector3::zero());
    EXPECT_EQ(far.rb->velocity(), Vector3::zero());
    // Strength falls off with distance to the body's nearest point: the near one flies faster.
    EXPECT_GT(right.rb->velocity().magnitude(), left.rb->velocity().magnitude());
    // 2.5 at the centre, falling linearly to 0 at 4.5: 1.75 from 1.75 units away, on a mass of 1.
    EXPECT_NEAR(right.rb->velocity().magnitude(), 2.5f * (1.0f - 1.75f / 4.5f), 1e-4f);

    far.rb->AddExplosionForce(2.5f, centre, radius, 1.0f);
    EXPECT_EQ(far.rb->velocity(), Vector3::zero());
}

TEST_F(PhysicsScene, HingeChainHangsStraightDown) {
    // Three links of one unit, the top one hinged to the world at (0, 0), laid out sideways to start.
    Rigidbody* previous = nullptr;
    std::vector<GameObject*> links;
    for (int i = 0; i < 3; ++i) {
        GameObject* link = Box("Link", {0.5f + i, 0, 0}, {1, 0.2f, 1});
        Rigidbody* rb = Dynamic(link, 0.5f);
        rb->SetDrag(1.0f);
        rb->SetAngularDrag(1.0f);
        auto* hinge = link->AddComponent<HingeJoint>();
        hinge->SetAnchor({-0.5f, 0, 0});
        hinge->SetConnectedBody(previous);
        links.push_back(link);
        previous = rb;
    }
    Steps(1500);
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = links[i]->transform()->position();
        EXPECT_NEAR(p.x, 0.0f, 0.02f) << i;
        EXPECT_NEAR(p.y, -0.5f - i, 0.02f) << i;
    }
    // Without the middle link the last one is held by nothing, not pinned where it hung.
    Object::Destroy(links[1]);
    Steps(25);
    EXPECT_NEAR(links[0]->transform()->position().y, -0.5f, 0.02f);
    EXPECT_LT(links[2]->transform()->position().y, -3.5f);
}

TEST_F(PhysicsScene, FixedJointHoldsTwoBodiesAsPlaced) {
    GameObject* a = Box("A", {0, 3, 0});
    GameObject* b = Box("B", {1.5f, 3.5f, 0}, {0.5f, 0.5f, 1});
    Dynamic(a);
    Rigidbody* rb = Dynamic(b);
    b->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Rigidbody>());
    Box("Floor", {0, 0, 0}, {10, 1, 1});
    Steps(150);
    // B hangs off A's side and tips the pair over, but stays where it was against A.
    const Vector3 offset = a->transform()->InverseTransformPoint(b->transform()->position());
    EXPECT_NEAR(offset.x, 1.5f, 0.02f);
    EXPECT_NEAR(offset.y, 0.5f, 0.02f);
    EXPECT_LT(a->transform()->position().y, 1.6f);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(PhysicsScene, NothingMovesWhilePaused) {
    GameObject* go = Box("Crate", {0, 0, 0});
    Dynamic(go);
    Time::SetTimeScale(0.0f);
    Steps(10);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));
    Time::SetTimeScale(1.0f);
    Steps(10);
    EXPECT_LT(go->transform()->position().y, 0.0f);
}

// The same scene stepped twice, each time in a new engine, ends at the same bits.
std::vector<float> RunPile() {
    Engine engine{EngineConfig{true, 0.02f}};
    GameObject* layer = GameObject::Create("Tiles");
    auto* tiles = layer->AddComponent<TileCollider>();
    for (int c = 0; c < 20; ++c) tiles->SetCellSolid(10, c, true);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Crate");
        go->transform()->SetPosition({2.0f + (i % 6) * 1.3f + (i % 3) * 0.1f, -2.0f + (i / 6) * 1.2f, 0});
        if (i % 2 == 0)
            go->AddComponent<BoxCollider>()->SetSize({0.8f, 0.6f, 1});
        else
            go->AddComponent<SphereCollider>()->SetRadius(0.35f);
        bodies.push_back(go->AddComponent<Rigidbody>());
    }
    bodies[3]->AddExplosionForce(20.0f, {5, -8, 0}, 10.0f, 1.0f);
    engine.RunFrames(200);
    std::vector<float> state;
    for (Rigidbody* rb : bodies) {
        const Vector3 p = rb->transform()->position();
        const Quaternion q = rb->transform()->rotation();
        state.insert(state.end(), {p.x, p.y, q.z, q.w});
    }
    return state;
}

TEST(PhysicsDeterminism, SameSceneSameBits) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace lodestar
