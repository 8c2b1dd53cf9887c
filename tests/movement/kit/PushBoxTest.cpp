/*
 * Walks a miner into crates to check when a crate is latched, pushed, pulled and let go, then
 * checks how a barrel is kicked. The fixture stands the miner at x = 6.5 on an open floor, and
 * each crate test puts its first crate at x = 8.5, so the miner crosses a gap before contact. The
 * link is read from both ends, as the crate's controller and the BoxPuller's currentBox. The
 * barrel table calls its collision handler by hand, while the last test lets the miner walk into
 * it.
 */
#include "KitTestWorld.h"

#include "movement/kit/BarrelPush.h"
#include "movement/kit/BoxPuller.h"
#include "movement/kit/PushablePullableBox.h"
#include "platform/physics/Collision.h"

namespace lodestar {
namespace {

class PushBox : public KitWorld {
protected:
    void SetUp() override {
        BuildKit(kOpenFloor);
        Place(6.5f, kStandY);
        Step(5);
    }

    PushablePullableBox* Crate(float x, float feetY = kFloorY) {
        return ControllerKitPieces::BuildCrate(Vector3(x, feetY, 0.0f))->GetComponent<PushablePullableBox>();
    }
    float X(const Component* c) const { return c->transform()->position().x; }
    // The input stays set after this returns, so letting go of a crate takes a Walk(0.0f, ...) of
    // its own.
    void Walk(float x, float seconds) {
        input->SetX(x);
        Seconds(seconds);
    }
    int Latched() const { return LayerMask::NameToLayer("Latched"); }
};

TEST_F(PushBox, WalkingIntoTheCrateLatchesItAndPushesIt) {
    PushablePullableBox* crate = Crate(8.5f);
    Walk(1.0f, 1.0f);
    ASSERT_EQ(crate->controller.get(), controller);
    EXPECT_EQ(crate->direction, RC_Direction::RIGHT);
    EXPECT_EQ(crate->gameObject()->layer, Latched());
    EXPECT_EQ(State(), CharacterState::PUSHING);
    // The second also covers the approach: the miner's right side starts at 6.85 and the crate's
    // left side at 8.0, so 1.15 units pass before any pushing.
    EXPECT_GT(X(crate), 9.5f);
    // Keeping together: the crate's left side stays at the miner's right side.
    EXPECT_NEAR(X(crate) - 0.5f, Position().x + 0.35f, 0.1f);
    EXPECT_EQ(character->GetComponent<BoxPuller>()->currentBox.get(), crate);
}

TEST_F(PushBox, WalkingAwayPullsItAndLettingGoAfterAPullReleasesIt) {
    PushablePullableBox* crate = Crate(8.5f);
    Walk(1.0f, 0.7f);
    ASSERT_EQ(crate->controller.get(), controller);
    // Straight from pushing to pulling: the crate's hold shows the miner pushing or pulling in every
    // frame with an input, so it never slides loose in between.
    const float before = X(crate);
    Walk(-1.0f, 0.5f);
    EXPECT_EQ(State(), CharacterState::PULLING);
    EXPECT_TRUE(crate->hasPulled);
    EXPECT_LT(X(crate), before - 0.8f);
    EXPECT_GT(controller->CurrentDirection(), 0) << "pulling, the miner faces the crate";
    Walk(0.0f, 0.2f);
    EXPECT_EQ(crate->controller.get(), nullptr);
    EXPECT_EQ(crate->gameObject()->layer, LayerMask::NameToLayer("Background"));
    EXPECT_EQ(character->GetComponent<BoxPuller>()->currentBox.get(), nullptr);
}

TEST_F(PushBox, ACrateUnderAnotherCrateCannotBeLatched) {
    PushablePullableBox* lower = Crate(8.5f);
    // Crates are one unit high, so feet at kFloorY + 1 rest this one exactly on the lower.
    PushablePullableBox* upper = Crate(8.5f, kFloorY + 1.0f);
    Walk(1.0f, 1.0f);
    EXPECT_TRUE(lower->BoxOnTop());
    EXPECT_FALSE(upper->BoxOnTop());
    EXPECT_EQ(lower->controller.get(), nullptr);
    EXPECT_FLOAT_EQ(X(lower), 8.5f);
    EXPECT_NEAR(Position().x + 0.35f, 8.0f, 0.02f) << "the miner stands against it";
}

TEST_F(PushBox, TheBoxPullersKeyAndOneBoxAtATime) {
    auto* puller = character->GetComponent<BoxPuller>();
    puller->latchKey = KeyCode::L;
    PushablePullableBox* crate = Crate(8.5f);
    // The same 0.7 s latches a crate in the pulling test, where no key is set, so a null
    // controller here comes from latchKey and not from too short a walk.
    Walk(1.0f, 0.7f);
    EXPECT_EQ(crate->controller.get(), nullptr) << "not without the key";
    inputSystem().InjectKey(KeyCode::L, true);
    Walk(1.0f, 0.2f);
    EXPECT_EQ(crate->controller.get(), controller);

    PushablePullableBox* other = Crate(3.5f);
    EXPECT_FALSE(puller->CanLatch(*other)) << "one at a time";
    EXPECT_TRUE(puller->CanLatch(*crate));
    puller->ReleaseBox();
    // CanLatch does more than answer: with no step or other call in between, currentBox is the
    // other crate afterwards. The two checks depend on this order, and on L still being held.
    EXPECT_TRUE(puller->CanLatch(*other));
    EXPECT_EQ(puller->currentBox.get(), other);
}

TEST_F(PushBox, AWallStopsThePushAndALedgeDropsTheCrate) {
    Box("Background", Vector3(11.5f, -5.0f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
    PushablePullableBox* crate = Crate(8.5f);
    Walk(1.0f, 2.0f);
    // The wall is centred at 11.5 and one unit wide, so its near face is at 11.0 and the crate
    // stops with its centre at 10.5.
    EXPECT_NEAR(X(crate) + 0.5f, 11.0f, 0.02f) << "against the wall, not in it";
    EXPECT_LT(Position().x + 0.35f, X(crate) - 0.5f + 0.05f);
    // Pulled off the wall again.
    Walk(-1.0f, 0.5f);
    EXPECT_LT(X(crate) + 0.5f, 10.5f);
    // Ends the pull, so the miner does not start the slab part still holding the first crate.
    Walk(0.0f, 0.2f);

    // A crate on a raised slab pushed over its edge falls to the floor and is let go.
    GameObject* slab = Box("Background", Vector3(2.5f, -5.5f, 0.0f), Vector3(3.0f, 1.0f, 1.0f));
    // The slab spans x = 1 to 4 and its top is at -5.5 + 0.5 = -5.0, which is the height given for
    // the crate's feet.
    PushablePullableBox* high = Crate(2.5f, -5.0f);
    Place(0.6f, -5.0f + 0.25f);
    Walk(1.0f, 2.0f);
    EXPECT_NEAR(high->transform()->position().y, kFloorY + 0.5f, 0.02f);
    EXPECT_EQ(high->controller.get(), nullptr);
    EXPECT_GT(X(high), 4.0f + 0.4f);
    (void)slab;
}

TEST_F(PushBox, ABarrelIsKickedAwayFromTheCharacterOnlyFromRest) {
    struct Case {
        const char* name;
        float characterX, barrelSpeed;
        const char* layer;
        float after;
    } cases[] = {
        {"from the left", 4.0f, 0.0f, "Player", 4.0f},
        {"from the right", 6.0f, 0.0f, "Player", -4.0f},
        {"rolling already", 4.0f, 1.0f, "Player", 1.0f},
        {"slow enough", 4.0f, 0.5f, "Player", 4.5f},
        {"not a character", 4.0f, 0.0f, "Default", 0.0f},
    };
    // The barrel is at x = 5, so a character at 4 sends it right and one at 6 sends it left. The
    // kick adds to the speed it has: 0.5 still counts as rest and gives 0.5 + 4 = 4.5, while 1.0
    // is left alone.
    for (const Case& c : cases) {
        Rigidbody* barrel = FreeBody(5.0f, -2.0f);
        auto* push = barrel->gameObject()->AddComponent<BarrelPush>();
        push->characterLayer = LayerMask::NameToLayer("Player");
        push->pushForce = 4.0f;
        GameObject* other = Box(c.layer, Vector3(c.characterX, -2.0f, 0.0f), Vector3(0.5f, 0.5f, 1.0f));
        Step();
        // Set after the step and just before the hit, so the handler sees exactly this speed.
        barrel->SetVelocity(Vector3(c.barrelSpeed, 0.0f, 0.0f));
        Collision hit;
        hit.collider = other->GetComponent<Collider>();
        push->OnCollisionEnter(hit);
        StepPhysicsOnce();
        EXPECT_NEAR(barrel->velocity().x, c.after, 1e-4f) << c.name;
        Object::Destroy(barrel->gameObject());
        Object::Destroy(other);
        Step();
    }
}

TEST_F(PushBox, TheMinerBumpsTheBarrelIntoASlowRoll) {
    GameObject* barrel = ControllerKitPieces::BuildBarrel(Vector3(9.0f, kFloorY + 0.48f, 0.0f));
    auto* body = barrel->GetComponent<Rigidbody>();
    Step(10);
    // The kick from rest sends it off at 4 a second, faster than the miner walks up to it.
    float fastest = 0.0f;
    input->SetX(1.0f);
    for (int i = 0; i < 60; ++i) {
        Step();
        // The peak has to be caught step by step, because the damper may already have slowed the
        // barrel when the loop ends.
        fastest = std::max(fastest, body->velocity().x);
    }
    EXPECT_GT(fastest, 3.5f);
    // The damper then brings it down to about the square root of 5.
    Walk(0.0f, 1.5f);
    EXPECT_GT(body->velocity().x, 1.0f);
    EXPECT_LT(body->velocity().x, 2.5f);
    EXPECT_GT(X(body), 10.0f);
}

}  // namespace
}  // namespace lodestar
