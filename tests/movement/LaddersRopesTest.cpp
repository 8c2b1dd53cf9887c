/*
 * Drives a simulated character frame by frame and checks how it grabs, climbs and leaves ladders
 * and ropes. Three fixtures supply the scenes: a text map with a ladder, a tile layer on which
 * ladder cells are painted and erased, and a room with a hanging rope. The tests share one
 * pattern: put the character somewhere, set the input, step 0.02 s at a time, then read state,
 * position and parent. Input keeps its value until a test changes it, so an axis left set carries
 * over into the next phase and often has to be cleared first.
 */
#include "MovementTestWorld.h"

#include "movement/Ladder.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/RespawnPoint.h"
#include "movement/RopeCollider.h"
#include "movement/RopeControl.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tilemap/BrushCatalogue.h"
#include "platform/tilemap/TileSystem.h"

#include <functional>
#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;

class MovementLadderPieces : public MovementWorld {
protected:
    MovementLadderPieces() : MovementWorld(0.02f) {}
    void SetUp() override { Build(kLadder); }
    // On the ladder's bottom, holding on.
    void Hold(float x = kLadderX) {
        // -5.75 is the character's height when it stands on the floor, as the climb-down test
        // confirms.
        Place(x, -5.75f);
        // Up takes hold of the ladder but also climbs, so the input is released and one more step
        // run to turn climbing into holding.
        input->SetY(1.0f);
        Step(6);
        input->SetY(0.0f);
        Step();
        // A fatal assertion returns from this helper only; the calling test carries on after it.
        ASSERT_EQ(State(), CS::HOLDING);
    }
    LadderControl* Control() { return Object::FindObjectOfType<LadderControl>(); }
    // Tests the condition before each step, so it returns 0 if it is already met. Reaching the
    // limit is no failure here: callers must check the condition themselves.
    int StepUntil(const std::function<bool()>& done, int limit = 1000) {
        int steps = 0;
        for (; steps < limit && !done(); ++steps) Step();
        return steps;
    }
};

TEST_F(MovementLadderPieces, AGrabSnapsOntoTheCentreLineOnceOnly) {
    Hold(kLadderX + 0.2f);
    EXPECT_NEAR(Position().x, kLadderX, 1e-4f) << "snapped at the grab";
    // Off the line again (as a sideways push would leave it), then climb into the next piece.
    character->transform()->SetPosition(Position() + Vector3(0.1f, 0.0f, 0.0f));
    // Remembers the piece held now; a different parent later means the climb has crossed into the
    // next piece.
    auto* first = controller->MyParent();
    input->SetY(1.0f);
    StepUntil([&] { return controller->MyParent() != first; }, 100);
    ASSERT_NE(controller->MyParent(), first);
    EXPECT_NE(dynamic_cast<LadderCollider*>(controller->MyParent()), nullptr);
    EXPECT_NEAR(Position().x, kLadderX + 0.1f, 1e-4f) << "the next piece of the same ladder does not snap";

    Control()->snapToMiddle = false;
    // Lets go first, so that what follows is a new grab and not a continued climb.
    controller->Dismount(*dynamic_cast<Ladder*>(controller->MyParent()));
    Place(kLadderX + 0.2f, -5.75f);
    // Vertical input is still 1 from the climb above, which is why these steps grab the ladder
    // without setting it again.
    Step(6);
    EXPECT_TRUE(controller->StartedClimbing());
    EXPECT_NEAR(Position().x, kLadderX + 0.2f, 1e-4f) << "without snapToMiddle it stays off the line";
}

TEST_F(MovementLadderPieces, HorizontalInputLetsGoUnlessTheLadderSaysOtherwise) {
    Hold();
    input->SetX(1.0f);
    Step();
    EXPECT_FALSE(controller->StartedClimbing());
    EXPECT_EQ(controller->MyParent(), nullptr);
    // Letting go takes one step; the walking speed is checked after the next.
    Step();
    EXPECT_GT(controller->Velocity().x, 0.0f) << "it keeps its horizontal input and walks off";

    // Hold changes only the vertical axis, so the sideways input has to be cleared before it is
    // called again.
    input->SetX(0.0f);
    Control()->dismountWithArrows = false;
    Hold();
    input->SetX(1.0f);
    Step(5);
    EXPECT_TRUE(controller->StartedClimbing());
    EXPECT_NEAR(Position().x, kLadderX, 1e-4f) << "and cannot move sideways";
    Control()->canMoveSideWays = true;
    // At the side speed limit of 1.5, five steps cover at most 1.5 * 0.02 * 5 = 0.15, enough room
    // to pass the 0.05 expected below.
    Step(5);
    EXPECT_TRUE(controller->StartedClimbing());
    EXPECT_GT(Position().x, kLadderX + 0.05f) << "unless it may";
    EXPECT_LE(controller->Velocity().x, 1.5f) << "at the climbing side speed";
}

TEST_F(MovementLadderPieces, AClimbDownEndsStandingOnTheFloor) {
    Hold();
    input->SetY(1.0f);
    // At 2.5 units a second a step climbs 0.05, so 20 steps gain about one unit.
    Step(20);
    input->SetY(-1.0f);
    // Starts above the whole climb, so the first step already replaces it. Tracking the minimum
    // catches a dip into the floor that the final position would hide.
    float lowest = 0.0f;
    int steps = 0;
    // 60 steps allow up to 3 units of descent, well over the height gained; the bound only keeps a
    // climb that never ends from hanging the test.
    for (; steps < 60 && controller->StartedClimbing(); ++steps) {
        Step();
        lowest = Mathf::Min(lowest, Position().y);
    }
    EXPECT_FALSE(controller->StartedClimbing()) << "the floor ends the climb";
    EXPECT_GE(lowest, -5.75f - 1e-3f) << "never into the floor";
    Step(3);
    EXPECT_NEAR(Position().y, -5.75f, 1e-3f);
    EXPECT_NE(State(), CS::CLIMBING);
}

TEST_F(MovementLadderPieces, AJumpOffALadderDoesNotCatchItForAFifthOfASecond) {
    controller->jump.jumpVelocity = 0.5f;  // a hop: falling again at once
    Hold();
    // Up stays pressed through the jump and after it, so only the jump timer keeps the ladder from
    // being caught again.
    input->SetY(1.0f);
    Step(20);
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    input->SetJumpButtonHeld(false);
    ASSERT_FALSE(controller->StartedClimbing());
    // With the jump step itself this makes 9 steps, or 0.18 s, just inside the 0.2 s. The five
    // steps after the loop bring it to 0.28 s, past the timer.
    for (int i = 0; i < 8; ++i) {  // 0.16 s
        Step();
        EXPECT_FALSE(controller->StartedClimbing()) << i;
    }
    Step(5);
    EXPECT_TRUE(controller->StartedClimbing()) << "caught again once the jump timer has run out";
}

TEST_F(MovementLadderPieces, TheTopStepIsGroundUntilClimbedOrPressedDown) {
    auto* step = Object::FindObjectOfType<TopStepPlatform>();
    ASSERT_NE(step, nullptr);
    // Each row gives whether the character is on the ladder, its vertical input, and whether the
    // top step should then act as ground.
    struct Case {
        bool climbing;
        float y;
        bool ground;
    } cases[] = {
        {false, 0.0f, true}, {false, 1.0f, true}, {false, -1.0f, false}, {true, 0.0f, false}, {true, 1.0f, false}};
    for (const Case& c : cases) {
        if (c.climbing) {
            Hold();
        } else {
            Place(1.5f, -5.75f);
            Step(2);
        }
        // The input is set without a step, so ParentOnStand is asked directly while the character
        // is still in the situation prepared above.
        input->SetY(c.y);
        EXPECT_EQ(step->ParentOnStand(*controller), step->transform());
        EXPECT_EQ(step->actAsGround, c.ground) << c.climbing << " " << c.y;
        EXPECT_EQ(step->overrideX(), !c.ground);
        // Releases the ladder so that the next row does not start with the character still
        // attached.
        if (auto* piece = dynamic_cast<Ladder*>(controller->MyParent())) controller->Dismount(*piece);
        input->SetY(0.0f);
    }
}

TEST_F(MovementLadderPieces, AGoneLadderHeldStillDropsTheCharacterAStepLater) {
    Hold();
    input->SetY(1.0f);
    Step(20);
    input->SetY(0.0f);
    Step(2);
    ASSERT_EQ(State(), CS::HOLDING);
    Object::Destroy(Control()->gameObject());
    Step(2);
    // The step in which it lets go still holds it (the state applied was HOLDING): no gravity yet.
    EXPECT_FLOAT_EQ(controller->Velocity().y, 0.0f);
    Step();
    EXPECT_LT(controller->Velocity().y, 0.0f);
}

TEST_F(MovementLadderPieces, AGoneLadderLeavesTheCharacterWhereItWas) {
    Hold();
    input->SetY(1.0f);
    Step(20);
    ASSERT_NE(dynamic_cast<Ladder*>(controller->MyParent()), nullptr);
    // Up is still pressed, so the step that follows the destruction may still add one climb step:
    // 2.5 * 0.02 = 0.05.
    Vector3 where = Position();
    Object::Destroy(Control()->gameObject());
    Step();
    ASSERT_TRUE(character->alive());
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_NEAR(Position().x, where.x, 1e-4f);
    EXPECT_NEAR(Position().y, where.y + 2.5f * 0.02f, 1e-3f) << "at most this step's climb away";
    Step(60);
    EXPECT_NEAR(Position().y, -5.75f, 1e-3f) << "then it falls to the floor";
}

// A mine layer of 1 x 1 cells with its top-left corner at the origin: rock below row 6, and the
// ladder item painted as the mine's placing does it.
class MovementPlacedLadders : public MovementWorld {
protected:
    MovementPlacedLadders() : MovementWorld(0.02f) {}
    void SetUp() override {
        Build("........\n.P......\n");
        BuildScope build;
        GameObject* layer = GameObject::Create("Mine Tile System");
        layer->layer = LayerMask::NameToLayer("Background");
        tiles = layer->AddComponent<TileSystem>();
        tiles->CreateSystem(1.0f, 1.0f, 1.0f, 12, 12, TileSystem::kDefaultChunkSize, TileSystem::kDefaultChunkSize);
        const Brush* rock = BrushCatalogue::Default().Find("meteor/ground0#0");
        ASSERT_NE(rock, nullptr);
        // Rows count downwards from y = 0, so the top of row 7 is the floor at y = -7, and column
        // c spans x from c to c + 1.
        for (int c = 0; c < 12; ++c) tiles->PaintTile(7, c, rock);
    }
    void PlaceLadder(int row, int column) {
        const Brush* ladder = BrushCatalogue::Default().Find("item/ladder");
        ASSERT_NE(ladder, nullptr);
        tiles->PaintTile(row, column, ladder);
    }
    // Gives null for an empty cell as well as for a tile without a top step, so callers assert on
    // it before reading the component.
    TopStepPlatform* StepOf(int row, int column) {
        TileData* tile = tiles->GetTile(row, column);
        return tile != nullptr && tile->gameObject ? tile->gameObject->GetComponentInChildren<TopStepPlatform>(true)
                                                   : nullptr;
    }
    TileSystem* tiles = nullptr;
};

TEST_F(MovementPlacedLadders, APlacedColumnClimbsAsOneLadderOverItsTop) {
    for (int row = 4; row <= 6; ++row) PlaceLadder(row, 5);
    Step();
    for (int row = 4; row <= 6; ++row) {
        ASSERT_NE(StepOf(row, 5), nullptr) << row;
        EXPECT_EQ(StepOf(row, 5)->enabled(), row == 4) << "only the top cell keeps its top step";
    }
    // Walk to the ladder and press up: on the floor (y = -7) at x 5.5, over the top onto y = -4.
    Place(5.5f, -6.75f);
    input->SetY(1.0f);
    int steps = 0;
    for (; steps < 400 && State() != CS::CLIMB_TOP_OF_LADDER_UP; ++steps) Step();
    ASSERT_EQ(State(), CS::CLIMB_TOP_OF_LADDER_UP);
    EXPECT_NEAR(Position().y, -4.0f - 0.75f, 1e-4f) << "the climb over the top starts at the top cell only";
    input->SetY(0.0f);
    // Up is released before the climb over the top has finished; the move has to complete without
    // input.
    Step(80);
    EXPECT_NEAR(Position().y, -3.75f, 1e-3f) << "standing on the top step";
    // Checks the state after every step, since a single look at the end could miss a one-frame
    // change.
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_EQ(State(), CS::IDLE) << "standing still, not flickering into the air";
    }
}

TEST_F(MovementPlacedLadders, TakingAwayTheTopGivesTheNextCellTheStep) {
    for (int row = 4; row <= 6; ++row) PlaceLadder(row, 5);
    Step();
    // Row 4 was the top, so row 5 must now take over both the top step and the control of row 6.
    tiles->EraseTile(4, 5);
    Step();
    ASSERT_NE(StepOf(5, 5), nullptr);
    EXPECT_TRUE(StepOf(5, 5)->enabled());
    EXPECT_FALSE(StepOf(6, 5)->enabled());
    auto* control = tiles->GetTile(5, 5)->gameObject->GetComponent<LadderControl>();
    auto* lowest = tiles->GetTile(6, 5)->gameObject->GetComponentInChildren<LadderCollider>();
    EXPECT_EQ(lowest->control.get(), control) << "the pieces below answer to the new top";
    // Row 3 is painted while row 4 is still empty, so it stands apart from the ladder below until
    // row 4 closes the gap and all four cells become one column.
    PlaceLadder(3, 5);
    PlaceLadder(4, 5);
    Step();
    EXPECT_TRUE(StepOf(3, 5)->enabled());
    EXPECT_FALSE(StepOf(5, 5)->enabled());
}

TEST_F(MovementPlacedLadders, TheRespawnPadIsTheRespawnPointAndBringsTheCharacterBackOnIt) {
    const Brush* pad = BrushCatalogue::Default().Find("item/respawn");
    ASSERT_NE(pad, nullptr);
    tiles->PaintTile(6, 9, pad);
    Step();
    ASSERT_TRUE(RespawnPoint::currentRespawnPoint);
    // Far from the pad in both axes, so that ending up on it can only come from the respawn.
    Place(2.5f, -1.5f);
    RespawnPoint::Respawn(*controller);
    EXPECT_NEAR(Position().x, 9.5f, 1e-4f);
    // Read before any step runs, so a character put back too high would show as a drop after the
    // ten steps.
    float y = Position().y;
    Step(10);
    EXPECT_NEAR(Position().y, y, 1e-3f) << "standing on the pad, not falling onto it";
    // Row 6 has its bottom at -7 and the character's position lies 0.25 above its feet, so the pad
    // carries it 0.02 above the floor, at -6.73.
    EXPECT_NEAR(y, -7.0f + 0.02f + 0.25f, 1e-4f);
}

// Six segments of half a cell hanging from (6, -1) under a ceiling, the character at the rope.
constexpr std::string_view kRopeRoom =
    "##############\n"
    "..............\n"
    "......P.......\n"
    "..............\n"
    "..............\n"
    "..............\n"
    "##############\n";

class MovementRopes : public MovementWorld {
protected:
    MovementRopes() : MovementWorld(0.02f) {}
    void SetUp() override {
        Build(kRopeRoom);
        BuildScope build;
        // Six segments of 0.5 reach from y = -1 to y = -4, two units above the floor.
        rope = CharacterFixture::BuildRope(Vector3(6.0f, -1.0f, 0.0f), 6)->GetComponent<RopeControl>();
    }
    // Hanging on the rope at the height of the third segment.
    void Grab(float x = 6.0f, Vector2 velocity = {0.0f, 0.0f}) {
        // The third segment spans y = -2 to -2.5, so -2.4 lies within it.
        Place(x, -2.4f);
        controller->SetVelocity(velocity);
        input->SetY(1.0f);
        // The first step takes hold; in the second the segment acts on the character, stopping it
        // and taking over part of its speed.
        Step(2);
        input->SetY(0.0f);
        ASSERT_NE(Segment(), nullptr);
    }
    // Null whenever the character is not on a rope, which is how Grab detects a failed grab.
    RopeCollider* Segment() { return dynamic_cast<RopeCollider*>(controller->MyParent()); }
    RopeControl* rope = nullptr;
};

TEST_F(MovementRopes, AGrabStopsTheCharacterAndGivesTheRopeHalfItsRunUp) {
    controller->movement.drag = 0.0f;  // the run-up reaches the rope unchanged
    controller->jump.drag = 0.0f;
    Place(6.1f, -2.4f);
    input->SetY(1.0f);
    Step();
    ASSERT_TRUE(controller->StartedClimbing());
    // Set between the two steps of a grab: the character already has hold, but the segment has not
    // yet taken its speed. Of the 4 units a second the segment should receive 2.
    controller->SetVelocity(Vector2(4.0f, 0.0f));
    Step();
    RopeCollider* held = Segment();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(controller->Velocity(), Vector2(0.0f, 0.0f));
    EXPECT_NEAR(held->myRigidbody->velocity().x, 0.5f * 4.0f, 0.05f);
    EXPECT_EQ(character->transform()->parent(), held->myRigidbody->transform()) << "hangs from the segment";
    EXPECT_NEAR(Position().x, held->myRigidbody->transform()->position().x, 0.05f) << "on the rope's line";
    // No remembered side and a full timer, so the first push counts whichever way it goes.
    EXPECT_FLOAT_EQ(rope->lastSwingDirection(), 0.0f);
    EXPECT_FLOAT_EQ(rope->swingTimer, rope->swingTime);
}

TEST_F(MovementRopes, PushesAlternateAndTheMemoryFades) {
    // Must come before Grab, because the grab fills swingTimer from swingTime. 0.2 s is ten steps,
    // so the twelve idle steps below outlast it.
    rope->swingTime = 0.2f;
    Grab();
    std::vector<CS> states;
    // Records the state after each step. The pushes below fill entries 0 to 2, 3 to 5, 6 to 17 and
    // 18 to 19, so entry 18 is the first step of the second push to the left.
    auto push = [&](float x, int frames) {
        input->SetX(x);
        for (int i = 0; i < frames; ++i) {
            Step();
            states.push_back(State());
        }
    };
    push(1.0f, 3);
    push(-1.0f, 3);
    push(0.0f, 12);  // 0.24 s: the side is forgotten
    push(-1.0f, 2);
    const std::vector<CS> swung = {CS::ROPE_SWING, CS::ROPE_HANGING, CS::ROPE_HANGING,
                                   CS::ROPE_SWING, CS::ROPE_HANGING, CS::ROPE_HANGING};
    EXPECT_EQ(std::vector<CS>(states.begin(), states.begin() + 6), swung) << "one push per side change";
    EXPECT_EQ(states[18], CS::ROPE_SWING) << "the same side again once forgotten";
    EXPECT_EQ(states[19], CS::ROPE_HANGING);
}

TEST_F(MovementRopes, APushFadesEachPhysicsStepAndMovesTheSegment) {
    Grab();
    RopeCollider* held = Segment();
    input->SetX(1.0f);
    Step();
    float force = held->swingForce.x;
    // A full push on an upright segment is 1.5. The bound leaves room for one fade, 1.5 * 0.985 =
    // 1.4775, and for a slight tilt.
    EXPECT_GT(force, 1.4f);
    input->SetX(0.0f);
    Step();
    EXPECT_NEAR(held->swingForce.x, force * 0.985f, 1e-4f) << "one physics step a frame at 0.02 s";
    Step(20);
    EXPECT_GT(held->myRigidbody->transform()->position().x, 6.05f) << "pushed right";
    // Taken before the step, because the segment's own speed changes during it while the reported
    // one should still be this value.
    Vector3 segmentSpeed = held->myRigidbody->velocity();
    Step();
    EXPECT_EQ(held->velocity(), segmentSpeed) << "the platform reports the segment's speed before each push";
}

TEST_F(MovementRopes, OnASegmentTurned60DegreesPushAndClimbAreHalved) {
    Grab();
    RopeCollider* held = Segment();
    for (auto* body : Object::FindObjectsOfType<Rigidbody>()) body->SetIsKinematic(true);  // hold the rope still
    held->myRigidbody->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 60.0f));
    // DoAction is called by hand here, without stepping, so the probe that normally comes with it
    // is made up: a downward one.
    RaycastCollider foot;
    foot.direction = RC_Direction::DOWN;
    // Clears what the grab may have left behind: a remembered side could swallow the push, and a
    // set hasClimbed would block the climb.
    rope->SetLastSwingDirection(0.0f);
    rope->hasClimbed = false;
    input->SetX(1.0f);
    input->SetY(1.0f);
    Vector3 before = Position();
    held->DoAction(foot, *controller);
    // The push scales with the cosine of the tilt: 1.5 * cos 60 = 0.75.
    EXPECT_NEAR(held->swingForce.x, 0.75f, 1e-4f);
    Vector3 moved = Position() - before;
    // Measured along the character's own up axis, since it is tilted with the rope and a plain
    // difference in y would come out too small. The expected climb is 0.05 halved, or 0.025.
    float climbed = Vector3::Dot(moved, character->transform()->up());
    EXPECT_NEAR(climbed, 2.5f * 0.02f * 0.5f, 1e-4f);
    EXPECT_TRUE(rope->hasClimbed);
    // Nothing has reset hasClimbed since the first call, so a second contact in the same frame
    // must not add another 0.025.
    held->DoAction(foot, *controller);
    EXPECT_NEAR(Vector3::Dot(Position() - before, character->transform()->up()), climbed, 1e-5f)
        << "one climb step a frame";
}

TEST_F(MovementRopes, TheRopeShowsClimbingSwingingOrHanging) {
    Grab();
    input->SetY(1.0f);
    float y = Position().y;
    Step();
    EXPECT_EQ(State(), CS::ROPE_CLIMBING);
    EXPECT_GT(Position().y, y);
    input->SetY(0.0f);
    // The grab left no remembered side, so this push counts and shows as a swing; the next step
    // pushes the same way and falls back to hanging.
    input->SetX(1.0f);
    Step();
    EXPECT_EQ(State(), CS::ROPE_SWING);
    Step();
    EXPECT_EQ(State(), CS::ROPE_HANGING);
}

TEST_F(MovementRopes, ARopeThatCannotBeClimbedIsOnlyHeld) {
    rope->canClimb = false;
    // Run by hand after the change and before the grab, so that the rope starts out with climbing
    // turned off.
    rope->Start();
    Grab();
    input->SetY(1.0f);
    float y = Position().y;
    Step(10);
    EXPECT_NEAR(Position().y, y, 0.02f) << "up does not climb";
    EXPECT_EQ(State(), CS::ROPE_HANGING);
    // Set although nothing climbed: the flag that limits climbing to one step a frame here blocks
    // it altogether.
    EXPECT_TRUE(rope->hasClimbed);
    input->SetX(-1.0f);
    Step();
    EXPECT_EQ(State(), CS::ROPE_SWING) << "but it swings";
}

TEST_F(MovementRopes, AJumpOffTheRopeLeavesItUprightAndAGoneRopeLetsGo) {
    Grab();
    // A long push followed by a few free steps, so that the segment, and the character hanging
    // from it, are tilted at the moment of the jump.
    input->SetX(1.0f);
    Step(20);
    input->SetX(0.0f);
    Step(5);
    ASSERT_NE(character->transform()->rotation(), Quaternion::identity()) << "it swings with the rope";
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    EXPECT_EQ(State(), CS::JUMPING);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(character->transform()->localRotation(), Quaternion::identity())
        << "upright again, or its probes would stay tilted";
    EXPECT_GT(controller->Velocity().y, 0.0f);

    // Allowed explicitly, so that the missing double jump below comes from the rope jump having
    // used it up and not from the setting.
    controller->jump.canDoubleJump = true;
    Step(7);  // off the ceiling above the rope, within the jump timer
    input->SetJumpButtonDown(true);
    Step();
    input->SetJumpButtonDown(false);
    EXPECT_NE(State(), CS::DOUBLE_JUMPING) << "a jump off a rope counts as the second";

    // Time to come down before the second grab, which starts from a fresh position on the rope.
    Step(60);
    Grab();
    Object::Destroy(rope->gameObject());
    Step();
    // The character was a child of a rope segment, so it has to be detached to survive the rope's
    // destruction.
    ASSERT_TRUE(character->alive());
    EXPECT_EQ(character->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace lodestar
