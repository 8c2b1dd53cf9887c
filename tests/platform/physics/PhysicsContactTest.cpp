/*
 * Checks which contact callbacks components hear, in what order and how often, for triggers and
 * for solid collisions. ContactLog turns each callback into a line of text in a list owned by the
 * test, so a whole exchange can be compared at once. The trigger fixture supplies a fixed block
 * and a moving box that log to separate lists, and its Step clears both lists before stepping the
 * engine. Other tests set up their own objects on the plain physics scene. Layer rules and changes
 * made from inside a callback are covered as well.
 */
#include "PhysicsScene.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

// Writes every contact callback it gets as "Enter Other", "Stay Other", "Exit Other", "CollisionEnter Other"...
struct ContactLog : Component {
    // Not owned. It has to be set before the first callback, since Write uses it without a check,
    // and the list must outlive the component.
    std::vector<std::string>* lines = nullptr;
    // Copies, so that a test can look at the contact details after the callback has returned.
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }
    void OnCollisionEnter(Collision& c) override {
        Write("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit(Collision& c) override { Write("CollisionExit", *c.collider); }
    void Write(const char* what, Collider& other) {
        lines->push_back(std::string(what) + " " + other.gameObject()->name);
    }
};

class PhysicsTrigger : public PhysicsScene {
protected:
    std::vector<std::string> block;  // what the trigger block hears
    std::vector<std::string> mover;  // what the moving object hears

    // The block is 2 by 2 about the origin, so its sides lie at -1 and 1.
    GameObject* Block() {
        GameObject* go = Box("Block", {0, 0, 0}, {2, 2, 1});
        go->GetComponent<BoxCollider>()->SetIsTrigger(true);
        go->AddComponent<ContactLog>()->lines = &block;
        return go;
    }
    // The box is 0.5 wide, so level with the block it overlaps only while its x is between -1.25
    // and 1.25.
    GameObject* Mover(const Vector3& at) {
        GameObject* go = Box("Mover", at, {0.5f, 0.5f, 1});
        go->AddComponent<ContactLog>()->lines = &mover;
        return go;
    }
    // Steps once and returns what the block heard in that step.
    std::vector<std::string> Step() {
        // Lines written between two calls, such as an exit sent straight from SetEnabled, are lost
        // here. A test that needs them must read the lists before it calls Step again.
        block.clear();
        mover.clear();
        engine.Step();
        return block;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(PhysicsTrigger, PairingTable) {
    enum class Body { None, Kinematic, Dynamic };
    enum class End { MoveOut, Teleport, DisableMover, DisableBlock, DestroyMover, DeactivateMover };
    struct Case {
        const char* name;
        Body body;
        End end;
    };
    const std::vector<Case> cases = {
        {"no rigid bodies, walks out", Body::None, End::MoveOut},
        {"no rigid bodies, teleported", Body::None, End::Teleport},
        {"collider disabled", Body::None, End::DisableMover},
        {"trigger disabled", Body::None, End::DisableBlock},
        {"destroyed", Body::None, End::DestroyMover},
        {"object deactivated", Body::None, End::DeactivateMover},
        {"kinematic body, walks out", Body::Kinematic, End::MoveOut},
        {"kinematic body, destroyed", Body::Kinematic, End::DestroyMover},
        {"dynamic body, teleported", Body::Dynamic, End::Teleport},
        {"dynamic body, collider disabled", Body::Dynamic, End::DisableMover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* blockObject = Block();
        // A Ref, because the object may be destroyed during the case. It tests false once the
        // object is gone, and the cleanup below relies on that.
        Ref<GameObject> moverObject = Mover({3, 0, 0});
        if (c.body != Body::None) {
            auto* rb = moverObject->AddComponent<Rigidbody>();
            rb->SetIsKinematic(c.body == Body::Kinematic);
            // Without this a dynamic mover would start to fall, and only the chosen ending should
            // part the pair.
            rb->SetUseGravity(false);
        }
        EXPECT_EQ(Step(), Lines{});

        // The mover now spans x 0.25 to 0.75, well inside the block. Enter and the first Stay
        // arrive in the same step, and later steps bring Stay alone.
        moverObject->transform()->SetPosition({0.5f, 0, 0});
        EXPECT_EQ(Step(), (Lines{"Enter Mover", "Stay Mover"}));
        EXPECT_EQ(mover, (Lines{"Enter Block", "Stay Block"}));
        EXPECT_EQ(Step(), Lines{"Stay Mover"});
        EXPECT_EQ(Step(), Lines{"Stay Mover"});

        block.clear();
        mover.clear();
        switch (c.end) {
            // From 0.5 to 2.5, which puts the mover's left side at 2.25, past the block's side at
            // 1.
            case End::MoveOut: moverObject->transform()->Translate(2.0f, 0, 0); break;
            case End::Teleport: moverObject->transform()->SetPosition({0, 50, 0}); break;
            case End::DisableMover: moverObject->GetComponent<BoxCollider>()->SetEnabled(false); break;
            case End::DisableBlock: blockObject->GetComponent<BoxCollider>()->SetEnabled(false); break;
            case End::DestroyMover: Object::Destroy(moverObject.get()); break;
            case End::DeactivateMover: moverObject->SetActive(false); break;
        }
        // An exit may come during the call above or in a later step, so lines from both are
        // gathered. The loop calls engine.Step directly because the fixture's Step clears the
        // lists first.
        Lines heard = block;
        block.clear();
        for (int i = 0; i < 3; ++i) {
            engine.Step();
            heard.insert(heard.end(), block.begin(), block.end());
            block.clear();
        }
        // One exit over the change and three steps, with no Stay after it, whichever side ended
        // the pair and however it did so.
        EXPECT_EQ(heard, Lines{"Exit Mover"});
        Object::Destroy(blockObject);
        if (moverObject) Object::Destroy(moverObject.get());
        // Lets the destroys take effect, so that this case's block is not there to be heard in the
        // next one.
        engine.Step();
    }
}

TEST_F(PhysicsTrigger, DynamicBodyFallingThrough) {
    Block();
    // It bears the name "Mover" so that the block's lines match the ones counted below.
    GameObject* ball = Circle("Mover", {0, 3, 0}, 0.25f);
    ball->AddComponent<ContactLog>()->lines = &mover;
    Dynamic(ball);
    int enters = 0, stays = 0, exits = 0;
    for (int i = 0; i < 150; ++i) {
        for (const std::string& line : Step()) {
            enters += line == "Enter Mover";
            stays += line == "Stay Mover";
            exits += line == "Exit Mover";
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // The ball overlaps from y 1.25 to -1.25, after falling 1.75 and 4.25 units. That is from
    // about 0.60 to 0.93 seconds, or some 16 steps of 0.02, so the bound is a loose one.
    EXPECT_GT(stays, 3);
    EXPECT_LT(ball->transform()->position().y, -3.0f);
}

TEST_F(PhysicsTrigger, SwitchedOffComponentsStillHear) {
    // A component may switch itself off and wait for a contact to switch it back on.
    GameObject* blockObject = Block();
    // Only the listening component is switched off. The block's collider stays on, so the pair
    // still forms.
    blockObject->GetComponent<ContactLog>()->SetEnabled(false);
    Mover({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Enter Mover", "Stay Mover"}));
}

TEST_F(PhysicsTrigger, TouchingIsNotOverlapping) {
    Block();
    // 1.25 less half the width, 0.25, is exactly 1. A shared edge alone must not start a pair.
    Mover({1.25f, 0, 0});  // its left side lies on the block's right side
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTrigger, CallbacksMayDestroyAndDisable) {
    // Changes the scene from inside a callback, while the other mover's enter from the same step
    // may still be waiting. It sits beside the block's ContactLog, so both components hear the
    // same events.
    struct Breaker : Component {
        int exits = 0;
        void OnTriggerEnter(Collider& other) override {
            Destroy(other.gameObject());
            GetComponent<BoxCollider>()->SetEnabled(false);
        }
        void OnTriggerExit(Collider&) override { ++exits; }
    };
    GameObject* blockObject = Block();
    auto* breaker = blockObject->AddComponent<Breaker>();
    Ref<GameObject> first = Mover({0, 0, 0});
    // Both movers overlap the block from the start, so two pairs are due in one step.
    Ref<GameObject> second = Mover({0.2f, 0, 0});
    second->name = "Second";
    Step();
    // The first enter destroyed one mover and switched the trigger off: the entered pair ends once, and
    // the other never hears an enter that no longer holds.
    EXPECT_FALSE(first && second);
    // The pair that was entered still gets its exit, although its mover was destroyed and the
    // trigger switched off during the enter.
    EXPECT_EQ(breaker->exits, 1);
    int enters = 0;
    // Counts lines that begin with "Enter", since either mover may be the one met first.
    for (const std::string& line : block) enters += line.rfind("Enter", 0) == 0;
    EXPECT_EQ(enters, 1);
    Step();
    Step();
    EXPECT_EQ(block, Lines{});
}

TEST_F(PhysicsTrigger, LayerMatrixAppliesToTriggers) {
    GameObject* blockObject = Block();
    GameObject* moverObject = Mover({0, 0, 0});
    moverObject->layer = LayerMask::NameToLayer("Ore");
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Ore"), blockObject->layer);
    // Asked with the layers in the opposite order to the call above, as the setting holds for the
    // pair both ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(blockObject->layer, LayerMask::NameToLayer("Ore")));
    EXPECT_EQ(Step(), Lines{});
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Ore"), blockObject->layer, false);
    // Neither object has moved. Lifting the rule is enough for an overlap that was already there
    // to enter in the next step.
    EXPECT_EQ(Step(), (Lines{"Enter Mover", "Stay Mover"}));
}

TEST_F(PhysicsTrigger, ChildCollidersOfABodyReportToTheBodysObjectToo) {
    Block();
    GameObject* segment = GameObject::Create("Segment");
    // The body sits on the parent, which has no collider of its own. The child's collider joins it
    // through the parent link made below.
    auto* rb = segment->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    segment->AddComponent<ContactLog>()->lines = &mover;
    GameObject* piece = Box("Piece", {0, 0, 0}, {0.5f, 0.5f, 1});
    piece->transform()->SetParent(segment->transform());
    std::vector<std::string> pieceLines;
    piece->AddComponent<ContactLog>()->lines = &pieceLines;
    segment->transform()->SetPosition({0.5f, 0, 0});
    // The block is told of the collider's own object, "Piece", and not of the object that holds
    // the body.
    EXPECT_EQ(Step(), (Lines{"Enter Piece", "Stay Piece"}));
    EXPECT_EQ(mover, (Lines{"Enter Block", "Stay Block"}));
    EXPECT_EQ(pieceLines, (Lines{"Enter Block", "Stay Block"}));
    EXPECT_EQ(piece->GetComponent<BoxCollider>()->attachedRigidbody(), rb);

    mover.clear();
    pieceLines.clear();
    piece->GetComponent<BoxCollider>()->SetEnabled(false);
    // No step lies between switching the collider off and this check, so the exit is sent from
    // within SetEnabled, to the body's object and to the collider's.
    EXPECT_EQ(mover, Lines{"Exit Block"});
    EXPECT_EQ(pieceLines, Lines{"Exit Block"});
}

TEST_F(PhysicsScene, CollisionEnterAndExit) {
    std::vector<std::string> lines;
    GameObject* ground = Box("Ground", {0, 0, 0}, {10, 1, 1});
    GameObject* crate = Box("Crate", {0, 3, 0});
    auto* log = crate->AddComponent<ContactLog>();
    log->lines = &lines;
    Dynamic(crate, 2.0f);
    Steps(100);
    // The crate rests on the ground for the remaining steps without a second enter. This has to be
    // an ASSERT, because taking the front of an empty list below would be undefined.
    ASSERT_EQ(lines, std::vector<std::string>{"CollisionEnter Ground"});
    const Collision& hit = log->collisions.front();
    // Falling 2 units from rest under 9.81: about 6.3 units per second when it lands. The ground comes at
    // the crate from below.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.3f, 0.4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.gameObject(), ground);
    ASSERT_GT(hit.contactCount(), 0);
    // The normal points from the ground towards the crate that hears the callback, and the contact
    // lies on the ground's top at 0.5.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);

    Object::Destroy(ground);
    Steps(2);
    // The exit still names the ground, so the destroyed object has to be readable while its last
    // callback runs.
    EXPECT_EQ(lines, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
}

TEST_F(PhysicsScene, IgnoredLayersFallThrough) {
    Box("Ground", {0, 0, 0}, {10, 1, 1});
    GameObject* crate = Box("Crate", {0, 2, 0}, Vector3::one(), LayerMask::NameToLayer("Ore"));
    Dynamic(crate);
    Physics::IgnoreLayerCollision(0, LayerMask::NameToLayer("Ore"));
    Steps(60);
    // Sixty steps are 1.2 seconds, enough to fall about 7 units, so an unhindered crate ends near
    // -5.
    EXPECT_LT(crate->transform()->position().y, -1.0f);

    // Switched back on, the next crate lands.
    Physics::IgnoreLayerCollision(0, LayerMask::NameToLayer("Ore"), false);
    GameObject* second = Box("Second", {3, 2, 0}, Vector3::one(), LayerMask::NameToLayer("Ore"));
    Dynamic(second);
    Steps(60);
    // The ground's top at 0.5 plus half the crate's height gives 1. At x 3 the crate is still
    // above the ground, which reaches to 5.
    EXPECT_NEAR(second->transform()->position().y, 1.0f, 0.05f);

    LogCapture log;
    // 32 is refused as a layer number, with a single error in the log.
    Physics::IgnoreLayerCollision(0, 32);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lodestar
