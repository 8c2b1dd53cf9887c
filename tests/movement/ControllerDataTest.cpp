/*
 * Exercises a character controller in small built worlds, mostly by calling it directly, stepping
 * the engine and reading back its state, events, facing, ground tests, probes and parent. Proposed
 * and forced states stay pending until a step applies them, so the state tests first queue calls,
 * then step, then look. The probe tests instead read ray origins, directions and hits straight
 * from probe objects. The parenting tests use platforms that count their unparent calls, which
 * shows who was told. The last tests pin the frame time cap and the spelling and numbers of the
 * states.
 */
#include "MovementTestWorld.h"

#include "movement/DirectionChecker.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "platform/core/Quaternion.h"

#include <utility>
#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;
using MS = CharacterMineState;

// Starts its tests from a character that has settled on an open floor. The assertion in SetUp is
// fatal, so a character that isn't idle after two steps stops the test before its body runs.
class MovementControllerData : public MovementWorld {
protected:
    void SetUp() override {
        Build(kOpenFloor);
        Place(7.5f, kStandY);
        Step(2);
        ASSERT_EQ(State(), CS::IDLE);
    }
};

// One row of the priority table: the calls made before a single step, and the one state that step
// must settle on.
struct ProposalCase {
    const char* name;
    std::vector<std::pair<bool, CS>> calls;  // (force, state) in call order
    CS applied;
};

// Among plain proposals the higher state wins whatever the call order, which is why the first two
// rows swap the calls and expect the same result. Once a state is forced, later proposals are
// ignored and only another force replaces it.
TEST_F(MovementControllerData, ProposalsAndForcesApplyByPriority) {
    const ProposalCase cases[] = {
        {"walking then falling", {{false, CS::WALKING}, {false, CS::FALLING}}, CS::FALLING},
        {"falling then walking", {{false, CS::FALLING}, {false, CS::WALKING}}, CS::FALLING},
        {"stunned beats jetpack", {{false, CS::JETPACK}, {false, CS::STUNNED}}, CS::STUNNED},
        {"a force blocks later proposals", {{true, CS::WALKING}, {false, CS::STUNNED}}, CS::WALKING},
        {"a second force replaces the first", {{true, CS::JETPACK}, {true, CS::CROUCHING}}, CS::CROUCHING},
        {"a force may lower the state", {{false, CS::JETPACK}, {true, CS::SLIDING}}, CS::SLIDING},
    };
    for (const ProposalCase& c : cases) {
        for (auto [force, s] : c.calls) {
            if (force)
                controller->ForceSetCharacterState(s);
            else
                controller->SetState(s);
        }
        // The first step consumes what was queued. The second shows that nothing is left over, and
        // also brings the shared controller back to IDLE for the next row.
        Step();
        EXPECT_EQ(State(), c.applied) << c.name;
        Step();
        EXPECT_EQ(State(), CS::IDLE) << c.name << ": the next step proposes only what the character does";
    }
}

TEST_F(MovementControllerData, ForcingIdleEndsAPendingStun) {
    controller->Stun(1.0f);
    controller->ForceSetCharacterState(CS::IDLE);
    // Proposed after the force on purpose: STUNNED ranks high, yet the pending force to IDLE must
    // still win.
    controller->SetState(CS::STUNNED);
    Step();
    EXPECT_EQ(State(), CS::IDLE);
    // IDLE after one step could be just the force winning once. Further steps would bring the stun
    // back if its timer were still running.
    Step(3);
    EXPECT_EQ(State(), CS::IDLE) << "the stun timer was cleared";
}

TEST_F(MovementControllerData, EventsCarryNewAndPreviousStateOnChangeOnly) {
    std::vector<std::pair<CS, CS>> moves;
    std::vector<std::pair<MS, MS>> mines;
    // The id is kept because this handler is unsubscribed later, while the mine handler stays on
    // to show that it still gets events.
    int moveId = controller->CharacterAnimationEvent.Subscribe([&](CS s, CS p) { moves.emplace_back(s, p); });
    controller->CharacterMineAnimationEvent.Subscribe([&](MS s, MS p) { mines.emplace_back(s, p); });

    Step();
    EXPECT_TRUE(moves.empty());
    controller->SetState(CS::FALLING);
    // The first step applies FALLING and the second drops back to IDLE, which gives two events. In
    // each pair the new state comes first and the previous one second.
    Step(2);
    EXPECT_EQ(moves, (std::vector<std::pair<CS, CS>>{{CS::FALLING, CS::IDLE}, {CS::IDLE, CS::FALLING}}));

    // With this flag an event is sent even when nothing changed, so two idle steps take the move
    // count from 2 to 4 and the last pair is IDLE, IDLE. The mine state never changed, so its list
    // holds just the two events sent since the flag was set.
    controller->sendAnimationEventsEachFrame = true;
    Step(2);
    EXPECT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves.back(), std::make_pair(CS::IDLE, CS::IDLE));
    EXPECT_EQ(mines, (std::vector<std::pair<MS, MS>>{{MS::IDLE, MS::IDLE}, {MS::IDLE, MS::IDLE}}));

    controller->CharacterAnimationEvent.Unsubscribe(moveId);
    // One more step with the flag still on: moves stays at 4 because its handler is gone, while
    // mines grows from 2 to 3.
    Step();
    EXPECT_EQ(moves.size(), 4u);
    EXPECT_EQ(mines.size(), 3u);
}

// While the controller is inactive, steps send no event, change no state and don't move the
// character, but the forced state isn't lost. The first step after reactivation applies it and
// sends a single event.
TEST_F(MovementControllerData, AnInactiveControllerKeepsProposalsPending) {
    int events = 0;
    controller->CharacterAnimationEvent.Subscribe([&](CS, CS) { ++events; });
    controller->controllerActive = false;
    controller->ForceSetCharacterState(CS::JETPACK);
    Vector3 before = Position();
    // A velocity that would visibly move an active character, so the unchanged position means
    // something.
    controller->SetVelocity(Vector2(3.0f, 3.0f));
    Step(3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(State(), CS::IDLE);
    EXPECT_EQ(Position(), before);
    float o2Before = o2->O2Remaining;
    controller->controllerActive = true;
    // Cleared before the active step because the test expects the jetpack to use no O2 while the
    // character is still.
    controller->SetVelocity(Vector2(0.0f, 0.0f));
    Step();
    EXPECT_EQ(State(), CS::JETPACK);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(o2->O2Remaining, o2Before) << "still, so the forced state costs nothing";
}

// Without a checker the input decides when it is not zero, and otherwise the sign of the
// horizontal velocity does. For example input 0.5 with velocity -3 faces 1, while input 0 with
// velocity -0.05 faces -1, so even a slow drift counts. With both at zero the answer is 0.
TEST_F(MovementControllerData, FacingWithoutADirectionChecker) {
    controller->directionChecker = nullptr;
    struct Case {
        float inputX, velocityX;
        int32_t facing;
    } cases[] = {{0.0f, -0.05f, -1}, {0.0f, 0.0f, 0}, {0.0f, 2.0f, 1}, {0.5f, -3.0f, 1}, {-0.2f, 3.0f, -1}};
    for (const Case& c : cases) {
        input->SetX(c.inputX);
        controller->SetVelocity(Vector2(c.velocityX, 0.0f));
        EXPECT_EQ(controller->CurrentDirection(), c.facing) << c.inputX << " " << c.velocityX;
    }
}

// With a checker present the controller reports the checker's direction, which changes during a
// step. Until then it is 0, although both input and velocity are already set.
TEST_F(MovementControllerData, FacingFollowsTheDirectionCheckerAndTurnsMirrorTheProbes) {
    auto* checker = character->GetComponent<DirectionChecker>();
    input->SetX(-1.0f);
    controller->SetVelocity(Vector2(5.0f, 0.0f));
    EXPECT_EQ(controller->CurrentDirection(), 0) << "the checker has not faced yet";
    float forwardX = controller->mineForwardColliders[0].offset.x;
    RC_Direction forward = controller->mineForwardColliders[0].direction;
    Step();
    EXPECT_EQ(checker->CurrentDirection(), -1);
    EXPECT_EQ(controller->CurrentDirection(), -1);
    // Two mirrorings cancel out, so the probe points the same way as before the step even though
    // the character now faces left.
    EXPECT_EQ(controller->mineForwardColliders[0].direction, forward) << "facing away from the start: two switches";
    input->SetX(1.0f);
    Step();
    EXPECT_EQ(controller->CurrentDirection(), 1);
    // Turning back to the right mirrors once, so the direction flips and the x offset changes
    // sign.
    EXPECT_NE(controller->mineForwardColliders[0].direction, forward);
    EXPECT_FLOAT_EQ(controller->mineForwardColliders[0].offset.x, -forwardX);
}

// Checks which layers count as ground. The flag decides about Climable alone; the other two ladder
// and platform layers count either way, and Default and Ore never do.
TEST_F(MovementControllerData, GroundTestMasks) {
    struct Case {
        const char* layer;
        bool withClimbables, withoutClimbables;
    } cases[] = {{"Background", true, true}, {"PassThrough", true, true}, {"LadderPassThrough", true, true},
                 {"Climable", true, false},  {"Default", false, false},   {"Ore", false, false}};
    // Up in the room, 0.45 below the origin: inside 0.25 + 0.25, outside 0.25 + 0.1.
    Place(3.5f, -2.0f);
    for (const Case& c : cases) {
        // The box is 0.1 high and centred at -2.5, so its top lies at -2.45, the height the reach
        // is measured against.
        GameObject* box = Box(c.layer, Vector3(3.5f, -2.45f - 0.05f, 0.0f), Vector3(1.0f, 0.1f, 1.0f));
        EXPECT_EQ(controller->IsGrounded(true), c.withClimbables) << c.layer;
        EXPECT_EQ(controller->IsGrounded(false), c.withoutClimbables) << c.layer;
        EXPECT_FALSE(controller->IsGrounded(0.1f, true)) << c.layer;
        // The old box must be gone before the next row, or it would still ground the layers that
        // expect false. The character hangs in the open and can fall during the step, so it is put
        // back afterwards.
        Object::Destroy(box);
        Step();
        Place(3.5f, -2.0f);
    }
}

TEST_F(MovementControllerData, VelocityKeepsZAtZero) {
    controller->SetVelocity(Vector2(3.0f, -2.0f));
    EXPECT_EQ(controller->Velocity(), Vector2(3.0f, -2.0f));
    // Velocity gives the two-part view, while the stored vector has three parts. Its z must stay 0
    // through the steps as well, or the character would leave the plane of play.
    EXPECT_EQ(controller->StoredVelocity(), Vector3(3.0f, -2.0f, 0.0f));
    Step(3);  // walking, falling and landing
    EXPECT_EQ(controller->StoredVelocity().z, 0.0f);
}

// A controller with probes of its own, woken without the game's layout.
class MovementProbeSets : public MovementWorld {
protected:
    // The probes are assigned while the build scope is still open, so they are in place when the
    // controller wakes and picks the highest ones.
    RaycastCharacterController* Bare(std::vector<RaycastCollider> sides) {
        BuildScope build;
        GameObject* go = GameObject::Create("Bare");
        auto* c = go->AddComponent<RaycastCharacterController>();
        c->sides = std::move(sides);
        return c;
    }
    // The x offset is the same for all probes, which leaves height and direction as the only
    // things that can decide the choice.
    static RaycastCollider Side(float y, RC_Direction d) {
        RaycastCollider probe;
        probe.offset = Vector3(0.1f, y, 0.0f);
        probe.direction = d;
        return probe;
    }
};

// The pair holds indexes into sides, right first and left second, with -1 where that side has no
// probe. In the first row the right probes sit at 0.1, 0.5 and 0.3, so index 2 wins; the left ones
// at indexes 1 and 3 tie at 0.5 and the earlier wins. The third row shows that an UP probe is
// skipped and that a negative height can still be the highest.
TEST_F(MovementProbeSets, WakeUpFindsTheHighestProbeOfEachSide) {
    using D = RC_Direction;
    struct Case {
        std::vector<RaycastCollider> sides;
        std::array<int, 2> pair;
    } cases[] = {
        {{Side(0.1f, D::RIGHT), Side(0.5f, D::LEFT), Side(0.5f, D::RIGHT), Side(0.5f, D::LEFT), Side(0.3f, D::RIGHT)},
         {2, 1}},
        {{Side(0.2f, D::RIGHT), Side(0.2f, D::RIGHT)}, {0, -1}},
        {{Side(-0.5f, D::UP), Side(-0.4f, D::LEFT)}, {-1, 1}},
        {{}, {-1, -1}},
    };
    for (Case& c : cases) {
        RaycastCharacterController* bare = Bare(c.sides);
        EXPECT_EQ(bare->HighestSideColliders(), c.pair);
        for (const RaycastCollider& probe : bare->sides) EXPECT_EQ(probe.transform.get(), bare->transform());
    }
}

// Switching negates the x offsets and swaps left with right, so doing it twice must restore the
// probes. The hang offset is different in one part: its z drops from 0.3 to 0 at the first switch
// and doesn't come back.
TEST_F(MovementProbeSets, TwoTurnsRestoreEveryProbe) {
    Build(kOpenFloor);
    controller->ledgeHanging.hangOffset = Vector3(0.35f, -1.0f, 0.3f);
    // Records the two values a turn may change, in a fixed list order, so that two snapshots
    // compare probe by probe.
    auto snapshot = [&] {
        std::vector<std::pair<float, RC_Direction>> all;
        for (auto* probes :
             {&controller->feetColliders, &controller->headColliders, &controller->sides,
              &controller->mineForwardColliders, &controller->mineUpColliders, &controller->mineDownColliders})
            for (const RaycastCollider& p : *probes) all.emplace_back(p.offset.x, p.direction);
        return all;
    };
    auto before = snapshot();
    std::array<int, 2> pair = controller->HighestSideColliders();
    controller->SwitchColliders();
    EXPECT_EQ(controller->ledgeHanging.hangOffset, Vector3(-0.35f, -1.0f, 0.0f));
    // The probe that was the highest on the right now points left, while the upward mining probe
    // has no side to swap.
    EXPECT_EQ(controller->sides[static_cast<size_t>(pair[0])].direction, RC_Direction::LEFT);
    EXPECT_EQ(controller->mineUpColliders[0].direction, RC_Direction::UP);
    controller->SwitchColliders();
    EXPECT_EQ(snapshot(), before);
    // The pair must match the restored directions again; stale indexes would name probes of the
    // wrong side.
    EXPECT_EQ(controller->HighestSideColliders(), pair);
    EXPECT_EQ(controller->ledgeHanging.hangOffset, Vector3(0.35f, -1.0f, 0.0f));
}

// The ray is turned by the body's local rotation, but starts from its world position. The parent's
// quarter turn therefore moves the origin without tilting the probe.
TEST_F(MovementProbeSets, RaysFollowTheBodysOwnRotationOnly) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    parent->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(parent->transform(), false);

    RaycastCollider probe;
    probe.transform = body->transform();
    probe.offset = Vector3(1.0f, 0.0f, 0.0f);
    probe.direction = RC_Direction::DOWN;
    Vector3 origin = body->transform()->position();
    EXPECT_EQ(probe.RayDirection(), Vector3(0.0f, -1.0f, 0.0f)) << "a parent's turn is not the body's";
    EXPECT_EQ(probe.RayStart(), origin + Vector3(1.0f, 0.0f, 0.0f));

    // A quarter turn maps (x, y) to (-y, x): down (0, -1) becomes (1, 0), and the offset (1, 0)
    // becomes (0, 1).
    body->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(probe.RayDirection(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(probe.RayStart(), body->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    // The argument raises the offset before it is rotated: (1, 0.5) turns into (-0.5, 1).
    EXPECT_EQ(probe.RayStart(0.5f), body->transform()->position() + Vector3(-0.5f, 1.0f, 0.0f));
    // This is the plain direction without the body's rotation, so it still points down.
    EXPECT_EQ(probe.GetVectorForDirection(), Vector3(0.0f, -1.0f, 0.0f));
    // A value outside the declared directions gives a zero vector instead of some default side.
    probe.direction = static_cast<RC_Direction>(7);
    EXPECT_EQ(probe.GetVectorForDirection(), Vector3::zero());
}

TEST_F(MovementProbeSets, ProbeReachAndEmptyHits) {
    GameObject* wall = Box("Background", Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 4.0f, 1.0f));
    GameObject* body = GameObject::Create("Body");
    RaycastCollider probe;
    probe.transform = body->transform();
    probe.direction = RC_Direction::RIGHT;
    probe.distance = 1.4f;  // the wall's face is at x = 1.5
    int ground = 1 << LayerMask::NameToLayer("Background");

    EXPECT_FALSE(probe.IsColliding(ground));
    // The second argument lengthens the probe: 1.4 + 0.1 just reaches the face at 1.5, while 1.4
    // alone falls short.
    EXPECT_TRUE(probe.IsColliding(ground, 0.1f));
    EXPECT_FALSE(probe.IsColliding(1 << LayerMask::NameToLayer("Climable"), 0.2f));
    EXPECT_FALSE(probe.IsColliding(ground, 0.2f, 3.0f)) << "raised above the wall";
    // A miss returns an empty hit, so callers must test the collider; a distance of 0 alone could
    // be mistaken for contact.
    RaycastHit miss = probe.GetCollision(ground);
    EXPECT_EQ(miss.collider, nullptr);
    EXPECT_EQ(miss.distance, 0.0f);
    EXPECT_EQ(miss.normal, Vector3::zero());
    RaycastHit hit = probe.GetCollision(ground, 0.2f);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_EQ(probe.GetAllCollision(ground, 0.2f).size(), 1u);
}

class MovementParenting : public MovementControllerData {
protected:
    // Placed far from the floor and the character, so that the platform takes part through
    // SetParent alone.
    CountingPlatform* MakePlatform(const char* name) {
        BuildScope build;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(20.0f, 20.0f, 0.0f));
        return go->AddComponent<CountingPlatform>();
    }
};

// The platform is ridden without the transform hanging on anything. Unparent then forgets the ride
// but neither notifies the platform nor touches the scale.
TEST_F(MovementParenting, UnparentWithoutAParentOnlyClearsTheRide) {
    character->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    CountingPlatform* platform = MakePlatform("Lift");
    controller->SetParent(platform, nullptr);
    EXPECT_EQ(controller->MyParent(), platform);
    controller->Unparent();
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(platform->unparents, 0);
    EXPECT_EQ(character->transform()->localScale(), Vector3(0.7f, 0.7f, 0.7f));
}

// The ridden platform and the transform parent differ here on purpose, to show which one is told.
// With a real transform parent, Unparent also keeps the world position and sets the scale to 0.5.
TEST_F(MovementParenting, UnparentTellsThePlatformTheTransformHangsOn) {
    CountingPlatform* ridden = MakePlatform("Ridden");
    CountingPlatform* holder = MakePlatform("Holder");
    character->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    controller->SetParent(ridden, holder->transform());
    Vector3 where = Position();
    controller->Unparent();
    EXPECT_EQ(holder->unparents, 1) << "looked up on the parent object, not in myParent";
    EXPECT_EQ(ridden->unparents, 0);
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(Position(), where);
    EXPECT_EQ(character->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

// This overload acts only if the given platform is the one being ridden, and reports whether it
// did. Unlike the call without arguments, it leaves the scale at 0.7.
TEST_F(MovementParenting, UnparentFromOnePlatformOnly) {
    CountingPlatform* ridden = MakePlatform("Ridden");
    CountingPlatform* other = MakePlatform("Other");
    character->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    controller->SetParent(ridden, ridden->transform());

    EXPECT_FALSE(controller->Unparent(*other));
    EXPECT_EQ(controller->MyParent(), ridden);
    EXPECT_EQ(character->transform()->parent(), ridden->transform());
    EXPECT_EQ(other->unparents, 0);

    EXPECT_TRUE(controller->Unparent(*ridden));
    EXPECT_EQ(ridden->unparents, 1);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(character->transform()->localScale(), Vector3(0.7f, 0.7f, 0.7f));
}

TEST_F(MovementParenting, DismountLetsGoOfTheLadder) {
    GameObject* ladder = GameObject::Create("Ladder");
    auto* control = ladder->AddComponent<LadderControl>();
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->SetParent(ladder->transform());
    auto* rung = piece->AddComponent<LadderCollider>();
    rung->control = control;
    controller->SetParent(rung, piece->transform());
    controller->Dismount(*rung);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_FALSE(controller->StartedClimbing());
}

class MovementFrameTime : public ::testing::TestWithParam<std::pair<float, float>> {};

TEST_P(MovementFrameTime, IsTheFrameDeltaCappedAtAFiftieth) {
    auto [step, expected] = GetParam();
    Engine engine(EngineConfig{true, step});
    // The frame delta is read after a step has run, so the engine must advance once first.
    engine.Step();
    EXPECT_FLOAT_EQ(RaycastCharacterController::FrameTime(), expected);
}

// Covers a delta below the cap, one exactly at 0.05, which passes unchanged, and two above it,
// which are cut to 0.05.
INSTANTIATE_TEST_SUITE_P(Steps, MovementFrameTime,
                         ::testing::Values(std::make_pair(0.02f, 0.02f), std::make_pair(0.05f, 0.05f),
                                           std::make_pair(0.1f, 0.05f), std::make_pair(1.0f, 0.05f)));

// A number with no declared state gives "?" rather than a null or a neighbour's name. The two
// numeric checks pin values that a reordering of the enums could shift.
TEST(MovementNames, StatesAreSpelledAsDeclared) {
    EXPECT_STREQ(CharacterStateName(CS::CLIMB_TOP_OF_LADDER_DOWN), "CLIMB_TOP_OF_LADDER_DOWN");
    EXPECT_STREQ(CharacterStateName(CS::NONE), "NONE");
    EXPECT_STREQ(CharacterStateName(static_cast<CS>(5)), "?");
    EXPECT_STREQ(CharacterMineStateName(MS::CLIMBMINELASERLEFT), "CLIMBMINELASERLEFT");
    EXPECT_EQ(static_cast<int>(CS::STUNNED), 1000);
    EXPECT_EQ(static_cast<int>(MS::MINELASERFORWARD), 100);
}

}  // namespace
}  // namespace lodestar
