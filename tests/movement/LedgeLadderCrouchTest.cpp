/*
 * Drives a character through ledge hangs, ladders, crouches and slope tilts in fixed time steps
 * and checks its state, position and velocity on the way. A fixture builds its ground from an
 * ASCII grid, a test sets the input object, and Step runs the engine so that the controller acts
 * on it. Grid cells are one unit and the first row spans y = 0 to -1, so expected heights can be
 * read off the grid; a standing origin is 0.25 above its ground. Input and gravity stay as set
 * until changed, so the order of the calls in a test matters.
 */
#include "MovementTestWorld.h"

#include "movement/DirectionChecker.h"
#include "movement/Ladder.h"
#include "movement/LadderControl.h"
#include "platform/core/Quaternion.h"

#include <functional>

namespace lodestar {
namespace {

using CS = CharacterState;

// Gravity is zeroed after the MovementWorld constructor has set it to -12. A character placed in
// mid-air is then still at that height when its probes look for a ledge.
class MovementLedges : public MovementWorld {
protected:
    void SetUp() override {
        Build(kOpenFloor);
        Physics::SetGravity(Vector3::zero());
    }
};

// Each box is 2 high and centred at top - 1, so its upper face lies exactly at c.top. With the
// origin at 9.4 the top probe starts 0.6 higher, at 10, and a grab needs the face between 10.3 and
// 10.5. The pairs 10.29/10.31 and 10.49/10.51 close in on both limits.
TEST_F(MovementLedges, TheGraspWindowLiesBetween03And05AboveTheTopProbe) {
    controller->directionChecker = nullptr;  // facing from the input
    struct Case {
        float top;
        bool grabs;
    } cases[] = {{10.35f, true}, {10.45f, true},  {10.55f, false}, {10.25f, false},
                 {10.31f, true}, {10.29f, false}, {10.49f, true},  {10.51f, false}};
    for (const Case& c : cases) {
        // The top side probe starts at height 10; this step carries the character 0.15 to the right,
        // leaving the box's face 0.3 ahead of it.
        GameObject* ledge = Box("Background", Vector3(0.95f, c.top - 1.0f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
        // Each case starts from the same place because the step before moved the character. The
        // box's near face is at 0.95 - 0.5 = 0.45, hence the gap of 0.3 once the step has added
        // 0.15.
        Place(0.0f, 9.4f);
        input->SetX(1.0f);
        Step();
        EXPECT_EQ(controller->IsLedgeHanging(), c.grabs) << c.top;
        controller->Stun(0.0f);  // lets go
        Object::Destroy(ledge);
        Step();
    }
}

// Both tops are at 10.35, a height that grabs when only the right-hand box is there. After the
// step the character is at x = 0.15 and the faces at 0.45 and -0.15 are each 0.3 away, so distance
// cannot decide between them.
TEST_F(MovementLedges, TwoLedgesAtOnceAreNoGrab) {
    controller->directionChecker = nullptr;
    Box("Background", Vector3(0.95f, 9.35f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
    Box("Background", Vector3(-0.65f, 9.35f, 0.0f), Vector3(1.0f, 2.0f, 1.0f));
    Place(0.0f, 9.4f);
    input->SetX(1.0f);
    Step();
    EXPECT_FALSE(controller->IsLedgeHanging());
}

// A wall of rock four cells tall beside a shaft. Every cell of a tile wall is its own collider, so
// without the free-top test each cell edge would be a ledge.
constexpr std::string_view kTallWall =
    "..........\n"
    ".....#####\n"
    ".....#####\n"
    ".....#####\n"
    ".....#####\n"
    "..P.......\n"
    "##########\n";

// Keeps the gravity of -12, since these tests need a real fall past the wall. The 0.02 s step
// makes the fall cross the 0.2 high grasp window in small moves.
class MovementLedgeTops : public MovementWorld {
protected:
    MovementLedgeTops() : MovementWorld(0.02f) {}
    void SetUp() override { Build(kTallWall); }
};

// The wall spans y = -1 to -5, with inner cell edges at -2, -3 and -4. The probe is 0.6 above the
// origin, so the top at -1 can be caught only while the origin is between -2.1 and -1.9. A start
// at -2.2 is already too low for that and passes only the lower edges; a start at -1.5 falls
// through the range.
TEST_F(MovementLedgeTops, OnlyAWallsTopIsALedge) {
    // Face the wall, then fall beside it from just under its top, pressing into it.
    Place(2.5f, -5.75f);
    input->SetX(1.0f);
    Step();
    ASSERT_EQ(controller->CurrentDirection(), 1);
    Place(4.64f, -2.2f);
    bool grabbed = false;
    // The loop stops at the first hang, so a grab cannot go unnoticed by being released again
    // before the check.
    for (int i = 0; i < 80 && !grabbed; ++i) {
        Step();
        grabbed = controller->IsLedgeHanging();
    }
    EXPECT_FALSE(grabbed) << "no cell edge down the wall is grabbed";
    EXPECT_NEAR(Position().y, -5.75f, 1e-3f) << "down on the floor";

    // From above its top the same fall catches the top.
    Place(4.64f, -1.5f);
    // After a first fall without a grab the flag is still false and needs no reset. The input to
    // the right is also still held.
    for (int i = 0; i < 40 && !grabbed; ++i) {
        Step();
        grabbed = controller->IsLedgeHanging();
    }
    EXPECT_TRUE(grabbed);
    EXPECT_EQ(controller->LedgeHangDirection(), RC_Direction::RIGHT);
}

// A wall of rock on the left whose top (y = -1) is a ledge.
constexpr std::string_view kLeftWall =
    "..........\n"
    "#####.....\n"
    "#####.....\n"
    ".......P..\n"
    "##########\n";

// The rock's face is at x = 5 with the open air to its right, so an origin at 5.3 is 0.3 away from
// it, the mirror image of 4.7 beside a wall on the right.
class MovementLeftLedge : public MovementWorld {
protected:
    MovementLeftLedge() : MovementWorld(0.02f) {}
    void SetUp() override {
        Build(kLeftWall);
        Physics::SetGravity(Vector3::zero());
    }
};

// Releasing the input and setting a velocity to the right leaves the ledge as the thing that
// points left. The facing is asked for without another step, so the velocity is still the one just
// set.
TEST_F(MovementLeftLedge, WithoutADirectionCheckerAHangFacesItsLedge) {
    controller->directionChecker = nullptr;
    input->SetX(-1.0f);
    Place(5.3f, -2.0f);
    Step();
    ASSERT_TRUE(controller->IsLedgeHanging());
    input->SetX(0.0f);
    controller->SetVelocity(Vector2(0.4f, 0.0f));
    EXPECT_EQ(controller->CurrentDirection(), -1) << "the ledge's side, before the velocity";
}

TEST_F(MovementLeftLedge, TheClimbOntoALeftLedgeIsMirrored) {
    // The turn to the left is made in open air, clear of the rock, and the input is released
    // before the character is moved to the ledge. The grab therefore relies on the facing that was
    // kept, not on a held key.
    Place(7.5f, -3.0f);
    input->SetX(-1.0f);
    Step();
    input->SetX(0.0f);
    ASSERT_EQ(controller->CurrentDirection(), -1);
    Place(5.3f, -2.0f);
    Step();
    ASSERT_TRUE(controller->IsLedgeHanging());
    ASSERT_EQ(controller->LedgeHangDirection(), RC_Direction::LEFT);
    Step(12);
    EXPECT_NEAR(Position().x, 5.0f + 0.35f, 1e-4f) << "hanging beside the corner, to its right";
    input->SetY(1.0f);
    // The limit keeps a climb that never ends from blocking the run; the assert after the loop
    // reports it.
    for (int i = 0; i < 100 && controller->IsLedgeHanging(); ++i) Step();
    ASSERT_FALSE(controller->IsLedgeHanging());
    EXPECT_NEAR(Position().x, 5.35f - 0.7f, 1e-4f) << "the climb's x is mirrored onto the ledge";
    // This is -0.75, the ledge's top at -1 plus the 0.25 between feet and origin, so the climb
    // ends at standing height.
    EXPECT_NEAR(Position().y, -2.0f + 1.25f, 1e-4f);
    EXPECT_EQ(State(), CS::IDLE);
}

// A wall of rock whose top (y = -1) is a ledge, reached from the open air to its left.
constexpr std::string_view kWall =
    "..........\n"
    ".....#####\n"
    ".....#####\n"
    "..P.......\n"
    "##########\n";

// Tests start one step after the grab, before the character has settled in its hang, so those that
// act on the hang run Step(5) first. A failed ASSERT in SetUp makes GoogleTest skip the test body,
// so no body runs without a hang.
class MovementLedgeHang : public MovementWorld {
protected:
    void SetUp() override {
        Build(kWall);
        Physics::SetGravity(Vector3::zero());
        // Face right, away from the wall, then hang the hands level with its top.
        Place(2.5f, -3.0f);
        input->SetX(1.0f);
        Step();
        input->SetX(0.0f);
        ASSERT_EQ(controller->CurrentDirection(), 1);
        Place(4.7f, -2.0f);
        Step();
        ASSERT_TRUE(controller->IsLedgeHanging());
    }
    // The condition is checked before each step, so there may be no step at all. Reaching the
    // limit is not reported here; the caller has to check the state afterwards.
    void StepUntil(const std::function<bool()>& done, int limit = 100) {
        for (int i = 0; i < limit && !done(); ++i) Step();
    }
};

// The key away from the ledge is held right after the grab, while the character is still moving
// from x = 4.7 to 4.65, and must not drop it. Once settled, the same key lets go, as the next test
// shows.
TEST_F(MovementLedgeHang, MovesIntoTheHangBesideTheCorner) {
    input->SetX(-1.0f);  // read only once hanging
    // 0.9 serves as a marker: a step that updated the feet probes would overwrite it.
    controller->feetColliders[0].distance = 0.9f;
    Step(3);
    EXPECT_EQ(State(), CS::LEDGE_HANGING);
    EXPECT_EQ(controller->CurrentDirection(), 1) << "the facing is not updated while hanging";
    EXPECT_FLOAT_EQ(controller->feetColliders[0].distance, 0.9f) << "nor are the feet probes";
    input->SetX(0.0f);
    Step();
    EXPECT_NEAR(Position().x, 5.0f - 0.35f, 1e-4f);
    EXPECT_NEAR(Position().y, -1.0f - 1.0f, 1e-4f);
    input->SetMineLaserButtonHeld(true);
    Step();
    EXPECT_EQ(controller->MineState(), CharacterMineState::MINELASERFORWARD) << "mining still runs";
}

// The foothold's upper face is at -2.3 + 0.05 = -2.25, exactly where the feet are with the origin
// at -2. Without the delay after letting go the character would stand at once. With it, the
// character first sinks below that face and is then set back up to -2.
TEST_F(MovementLedgeHang, PressingAwayDropsAndTheFeetCannotStandAtOnce) {
    Step(5);
    // A foothold right under the feet, which a falling character would stand on.
    Box("Background", Vector3(4.65f, -2.3f, 0.0f), Vector3(0.6f, 0.1f, 1.0f));
    // Gravity has been off since SetUp and must be on before the release, or the freed character
    // would not fall.
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    input->SetX(-1.0f);
    Step();
    EXPECT_FALSE(controller->IsLedgeHanging());
    EXPECT_EQ(State(), CS::FALLING);
    input->SetX(0.0f);
    Step(2);
    EXPECT_LT(controller->Velocity().y, 0.0f) << "within 0.15 s of letting go the feet do not stand";
    Step(4);
    EXPECT_EQ(State(), CS::IDLE) << "then it stands";
    EXPECT_NEAR(Position().y, -2.25f + 0.25f, 1e-3f);
}

// Lets go with the down key and compares two speeds. The second being more negative shows that
// gravity is still adding up, which one reading below zero would not prove.
TEST_F(MovementLedgeHang, ForAMomentAfterLettingGoTheFeetCannotStand) {
    Step(5);
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    // A foothold exactly under the feet.
    Box("Background", Vector3(Position().x, Position().y - 0.25f - 0.05f, 0.0f), Vector3(0.6f, 0.1f, 1.0f));
    input->SetY(-1.0f);
    Step();
    ASSERT_FALSE(controller->IsLedgeHanging());
    input->SetY(0.0f);
    std::vector<float> speeds;
    for (int i = 0; i < 2; ++i) {  // 0.1 s of the 0.15
        Step();
        speeds.push_back(controller->Velocity().y);
    }
    EXPECT_LT(speeds[0], 0.0f);
    EXPECT_LT(speeds[1], speeds[0]) << "still falling: no standing yet";
    Step(5);
    EXPECT_FLOAT_EQ(controller->Velocity().y, 0.0f) << "then it stands";
}

// The ledge is on the right, so the push goes left. The exact comparison relies on gravity still
// being zero, so that no fall speed is mixed into the 7.
TEST_F(MovementLedgeHang, AJumpOffPushesAwayFromTheLedge) {
    Step(5);
    input->SetJumpButtonDown(true);
    Step();
    EXPECT_FALSE(controller->IsLedgeHanging());
    EXPECT_EQ(State(), CS::JUMPING);
    EXPECT_EQ(controller->Velocity(), Vector2(-3.0f, 7.0f));
}

// The climb shows one step after the key: the first step still reports hanging, the second
// climbing. From the hang at (4.65, -2) it moves the character by (0.7, 1.25).
TEST_F(MovementLedgeHang, ClimbingUpEndsStandingOnTheLedge) {
    Step(5);
    input->SetY(1.0f);
    Step();
    EXPECT_EQ(State(), CS::LEDGE_HANGING);
    Step();
    EXPECT_EQ(State(), CS::LEDGE_CLIMBING);
    StepUntil([&] { return State() != CS::LEDGE_CLIMBING; });
    EXPECT_EQ(State(), CS::LEDGE_CLIMB_FINISHED);
    input->SetY(0.0f);
    Step();
    EXPECT_EQ(State(), CS::IDLE);
    EXPECT_FALSE(controller->IsLedgeHanging());
    EXPECT_NEAR(Position().x, 4.65f + 0.7f, 1e-4f);
    EXPECT_NEAR(Position().y, -2.0f + 1.25f, 1e-4f);
    // Without gravity the character would keep this height even over nothing, so gravity is turned
    // on to prove that the rock carries it.
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    Step(10);
    EXPECT_NEAR(Position().y, -0.75f, 1e-3f) << "standing on the top";
}

TEST_F(MovementLedgeHang, AStunLetsGo) {
    Step(5);
    // A stun that leaves the sides alone, or the ledge is caught again in the same step.
    controller->stun = StunType::STOP_INPUT_AND_X_MOVEMENT;
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    // Three steps are 0.15 s, so the stun of 0.2 s is still running when the state is checked.
    controller->Stun(0.2f);
    Step(3);
    EXPECT_FALSE(controller->IsLedgeHanging());
    EXPECT_EQ(State(), CS::STUNNED);
    EXPECT_LT(Position().y, -2.0f);
}

// The step counts expected below depend on this 0.04 s step: 1.5 s takes 38 steps, because 37 of
// them make only 1.48 s. Gravity stays on, so a character that loses the ladder falls.
class MovementLadders : public MovementWorld {
protected:
    MovementLadders() : MovementWorld(0.04f) {}
    void SetUp() override { Build(kLadder); }
    // Returns the number of steps run by this call alone, or the limit if the condition never came
    // true.
    int StepUntil(const std::function<bool()>& done, int limit = 400) {
        int steps = 0;
        for (; steps < limit && !done(); ++steps) Step();
        return steps;
    }
};

TEST_F(MovementLadders, HoldingNeedsThreeFeetOnTheLadder) {
    struct Case {
        float x;
        bool holds;
    } cases[] = {{kLadderX, true},
                 {kLadderX + 0.25f, true},
                 {kLadderX - 0.25f, true},
                 {kLadderX + 0.35f, false},
                 {kLadderX - 0.4f, false}};
    for (const Case& c : cases) {
        Place(c.x, -5.75f);
        input->SetY(0.0f);
        Step(3);
        // Read after the settling steps and just before up is pressed, so the difference covers
        // the three climbing steps alone: 3 x 0.05 = 0.15.
        float o2Before = o2->O2Remaining;
        input->SetY(1.0f);
        Step(3);
        EXPECT_EQ(controller->StartedClimbing(), c.holds) << c.x;
        EXPECT_EQ(State() == CS::CLIMBING, c.holds) << c.x;
        if (c.holds) {
            EXPECT_NEAR(Position().x, kLadderX, 1e-4f) << "snapped onto the ladder";
            EXPECT_NEAR(o2->O2Remaining, o2Before - 3 * 0.05f, 1e-4f) << "climbing at 2.5 pays the move oxygen";
        }
        // If the parent is not a ladder the cast gives null and nothing is dismounted. Without the
        // dismount, a case that holds would carry its ladder into the next one.
        if (auto* piece = dynamic_cast<Ladder*>(controller->MyParent())) controller->Dismount(*piece);
    }
}

TEST_F(MovementLadders, ThreeFeetKeepTheMinerOnTheLadderAndTwoDoNot) {
    // Up in the shaft, away from the floor: held with all three feet it stays put without input.
    Place(kLadderX, -4.0f);
    input->SetY(1.0f);
    Step(2);
    ASSERT_TRUE(controller->StartedClimbing());
    input->SetY(0.0f);
    Step();
    float y = Position().y;
    Step(25);
    EXPECT_EQ(State(), CS::HOLDING);
    EXPECT_NEAR(Position().y, y, 1e-4f) << "it does not slip down";
    if (auto* piece = dynamic_cast<Ladder*>(controller->MyParent())) controller->Dismount(*piece);

    // Two feet on it: pressing up neither climbs nor holds; it falls.
    Place(kLadderX + 0.35f, -4.0f);
    input->SetY(1.0f);
    // The highest point is tracked because the fall would hide a short climb at the start. One
    // climb step at 2.5 adds 0.1, far more than the tolerance.
    float highest = Position().y;
    for (int i = 0; i < 10; ++i) {
        Step();
        highest = Mathf::Max(highest, Position().y);
        EXPECT_FALSE(controller->StartedClimbing());
    }
    EXPECT_LE(highest, -4.0f + 1e-4f) << "not one climb step";
    EXPECT_LT(Position().y, -4.1f);
}

// A ladder in a shaft one cell wide: rock on both sides of the climber.
constexpr std::string_view kLadderShaft =
    "#######\n"
    "###L###\n"
    "###L###\n"
    "###L###\n"
    "#P.L..#\n"
    "#######\n";

class MovementLadderMining : public MovementWorld {
protected:
    MovementLadderMining() : MovementWorld(0.02f) {}
    void SetUp() override { Build(kLadderShaft); }
};

TEST_F(MovementLadderMining, MiningFromALadderNamesTheSideItFaces) {
    GameObject* left = GameObject::Create("LaserLeft");
    GameObject* right = GameObject::Create("LaserRight");
    GameObject* pickaxe = GameObject::Create("PickaxeRight");
    // Bare objects are handed to the player hub so that their active flags tell which tool the
    // controller shows.
    player->mineLaserLeftGO = left;
    player->mineLaserRightGO = right;
    player->pickaxeRightGO = pickaxe;
    // With this left on, the sideways key used to turn could take the character off the ladder.
    Object::FindObjectOfType<LadderControl>()->dismountWithArrows = false;
    Place(3.5f, -4.75f);
    input->SetY(1.0f);
    Step(15);
    input->SetY(0.0f);
    Step();
    ASSERT_TRUE(controller->StartedClimbing());
    struct Case {
        float face;
        bool laser;
        CharacterMineState state;
        bool leftLaserShown;
    } cases[] = {
        {1.0f, false, CharacterMineState::CLIMBMINERIGHT, false},
        {-1.0f, false, CharacterMineState::CLIMBMINELEFT, false},
        {1.0f, true, CharacterMineState::CLIMBMINELASERRIGHT, false},
        {-1.0f, true, CharacterMineState::CLIMBMINELASERLEFT, true},
    };
    for (const Case& c : cases) {
        input->SetX(c.face);  // turns on the ladder, which does not let go
        Step();
        input->SetX(0.0f);
        ASSERT_EQ(controller->CurrentDirection(), static_cast<int>(c.face));
        // The tools are hidden before the mining step, so one found active afterwards was shown by
        // that step and not by an earlier case.
        left->SetActive(false);
        right->SetActive(false);
        pickaxe->SetActive(false);
        input->SetMineButtonHeld(!c.laser);
        input->SetMineLaserButtonHeld(c.laser);
        Step();
        EXPECT_EQ(controller->MineState(), c.state) << c.face << " " << c.laser;
        EXPECT_EQ(left->activeSelf(), c.leftLaserShown) << c.face << " " << c.laser;
        // The swing's first frame puts the pickaxe in the swinging hand; the laser keeps it away.
        EXPECT_EQ(pickaxe->activeSelf(), !c.laser && c.face > 0.0f) << c.face << " " << c.laser;
        EXPECT_TRUE(controller->StartedClimbing());
        input->SetMineButtonHeld(false);
        input->SetMineLaserButtonHeld(false);
        Step();
    }
}

TEST_F(MovementLadders, TwoFeetLetGoOfAHeldLadder) {
    Place(kLadderX, -5.75f);
    input->SetY(1.0f);
    Step(10);
    input->SetY(0.0f);
    Step();
    ASSERT_EQ(State(), CS::HOLDING);
    float y = Position().y;
    // Moves the transform alone. Place would also zero the velocity, and the velocity check below
    // would then say nothing about the controller.
    character->transform()->SetPosition(Vector3(kLadderX + 0.35f, y, 0.0f));
    Step();
    EXPECT_FALSE(controller->StartedClimbing());
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_FLOAT_EQ(controller->Velocity().y, 0.0f) << "the hold it had shields it from gravity for that step";
    Step(5);
    EXPECT_LT(Position().y, y) << "falls";
}

TEST_F(MovementLadders, ClimbsOverTheTopOntoTheTopStep) {
    Place(kLadderX, -5.75f);
    input->SetY(1.0f);
    // From -5.75 to -2.75 is 3 units, about 30 steps of 0.1, so the limit of 400 leaves ample
    // room.
    StepUntil([&] { return State() == CS::CLIMB_TOP_OF_LADDER_UP; });
    ASSERT_EQ(State(), CS::CLIMB_TOP_OF_LADDER_UP);
    EXPECT_NEAR(Position().y, -2.0f - 0.75f, 1e-4f) << "the ladder's LedgeClimbHeight";
    // With the key released, the way over the top has to finish by itself.
    input->SetY(0.0f);
    // The first of the 38 steps that pass 1.5 s has run already.
    int steps = StepUntil([&] { return State() != CS::CLIMB_TOP_OF_LADDER_UP; });
    EXPECT_EQ(steps, 37);
    EXPECT_EQ(State(), CS::IDLE);
    Step(5);
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f);
    EXPECT_FALSE(controller->StartedClimbing());
    input->SetX(1.0f);
    Step(10);
    EXPECT_GT(Position().x, kLadderX + 0.5f) << "the top step is ground to walk off";
    EXPECT_EQ(State(), CS::WALKING);
}

// Follows the whole way down: the action at the top, a pause shown as CLIMBING, then HOLDING, then
// the climb to the floor. Each count starts where the previous wait ended, so an extra step in
// between shifts the expected numbers.
TEST_F(MovementLadders, ClimbsDownOntoTheLadderFromItsTop) {
    Place(kLadderX, -1.75f);
    Step(4);
    ASSERT_NEAR(Position().y, -1.75f, 1e-3f);
    ASSERT_EQ(State(), CS::IDLE);
    ASSERT_EQ(controller->GroundedFeetCount(), 0) << "the top step's hits are not grounded feet";

    input->SetY(-1.0f);
    StepUntil([&] { return State() == CS::CLIMB_TOP_OF_LADDER_DOWN; }, 5);
    ASSERT_EQ(State(), CS::CLIMB_TOP_OF_LADDER_DOWN);
    input->SetY(0.0f);
    Step();
    EXPECT_NEAR(Position().y, -2.75f, 1e-4f) << "down by climbOffset in one step";
    // 38 steps of 0.04 s pass 1.5 s; the pause then shows CLIMBING from its first step.
    int action = StepUntil([&] { return State() != CS::CLIMB_TOP_OF_LADDER_DOWN; });
    EXPECT_EQ(action, 38 + 1);
    EXPECT_EQ(State(), CS::CLIMBING);
    // 7 steps pass 0.25 s, one more finishes, and the next movement step holds the ladder.
    int pause = StepUntil([&] { return State() != CS::CLIMBING; });
    EXPECT_EQ(pause, 6 + 1 + 1);
    EXPECT_EQ(State(), CS::HOLDING);
    EXPECT_TRUE(controller->StartedClimbing());
    input->SetY(-1.0f);
    StepUntil([&] { return !controller->StartedClimbing(); });
    EXPECT_NEAR(Position().y, -5.75f, 1e-3f) << "down to the floor";
}

// The same key on the same top step as in the test above, but here a grounded foot turns it into a
// crouch instead of a way down.
TEST_F(MovementLadders, OffCentreOnTheTopStepIsGroundOnly) {
    Place(kLadderX + 0.45f, -1.75f);  // one foot on the rock beside the hole
    Step(4);
    EXPECT_GT(controller->GroundedFeetCount(), 0);
    input->SetY(-1.0f);
    Step(5);
    EXPECT_EQ(State(), CS::CROUCHING);
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f);
}

class MovementCrouch : public MovementWorld {
protected:
    void SetUp() override {
        Build(kOpenFloor);
        Place(7.5f, kStandY);
        Step(2);
    }
    // Leaves the down key held, so calls in a row continue one crouch at a new speed. A fresh
    // crouch needs StandUp in between.
    void CrouchAt(float speed) {
        controller->SetVelocity(Vector2(speed, 0.0f));
        input->SetY(-1.0f);
        Step();
    }
    // The first step ends the crouch; the character is then put back at the start, since a slide
    // has moved it.
    void StandUp() {
        input->SetY(0.0f);
        Step();
        Place(7.5f, kStandY);
        Step();
    }
};

TEST_F(MovementCrouch, ACrouchIgnoresTheSidewaysInput) {
    CrouchAt(0.0f);
    ASSERT_EQ(State(), CS::CROUCHING);
    input->SetX(1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(controller->Velocity().x, 0.0f);
    EXPECT_NEAR(Position().x, 7.5f, 1e-4f);
}

TEST_F(MovementCrouch, NoCrouchInTheAirUnlessAllowed) {
    for (bool canCrouchJump : {false, true}) {
        controller->crouch.canCrouchJump = canCrouchJump;
        Place(7.5f, -2.0f);  // high above the floor
        Step(3);
        ASSERT_EQ(State(), CS::FALLING);
        input->SetY(-1.0f);
        Step();
        EXPECT_EQ(State(), canCrouchJump ? CS::CROUCHING : CS::FALLING) << canCrouchJump;
        input->SetY(0.0f);
        Step();
    }
    // The loop ends with the flag set to true, so it is reset for the second half.
    controller->crouch.canCrouchJump = false;
    Place(7.5f, kStandY);
    Step(3);
    controller->SetState(CS::JUMPING);  // applied, on the ground: still airborne for the crouch
    Step();
    ASSERT_EQ(State(), CS::JUMPING);
    input->SetY(-1.0f);
    Step();
    EXPECT_NE(State(), CS::CROUCHING);
}

// The limit depends on what came before. At speed 2 a running slide goes on, because 2 is above
// 1.75, but a new crouch does not slide, because 2 is not above 3.
TEST_F(MovementCrouch, SlidesAboveThreeAndStopsAtOrBelowOneAndThreeQuarters) {
    CrouchAt(4.0f);
    EXPECT_EQ(State(), CS::CROUCH_SLIDING);
    EXPECT_NEAR(controller->Velocity().x, 4.0f * 0.97f, 1e-5f) << "coasting on the slide drag";
    CrouchAt(2.0f);
    EXPECT_EQ(State(), CS::CROUCH_SLIDING) << "a slide goes on above 1.75";
    CrouchAt(1.5f);
    EXPECT_EQ(State(), CS::CROUCHING);
    EXPECT_FLOAT_EQ(controller->Velocity().x, 0.0f);
    StandUp();
    EXPECT_EQ(State(), CS::IDLE);
    CrouchAt(2.0f);
    EXPECT_EQ(State(), CS::CROUCHING) << "a new crouch needs more than 3";
    EXPECT_FLOAT_EQ(controller->Velocity().x, 0.0f);
}

// The ceiling's underside is 0.9 above the origin and it spans x = 1.5 to 13.5, so the slide stays
// under it. After down is released the speed stays at 3.88, where the slide drag would have cut it
// to about 3.76.
TEST_F(MovementCrouch, ALowCeilingKeepsTheSlideGoingWithoutDrag) {
    Box("Background", Vector3(7.5f, kStandY + 0.9f + 0.05f, 0.0f), Vector3(12.0f, 0.1f, 1.0f));
    CrouchAt(4.0f);
    ASSERT_EQ(State(), CS::CROUCH_SLIDING);
    input->SetY(0.0f);
    float speed = controller->Velocity().x;
    Step();
    EXPECT_EQ(State(), CS::CROUCH_SLIDING) << "no room to stand";
    EXPECT_FLOAT_EQ(controller->Velocity().x, speed);
}

// One head probe with known values replaces the built ones, so the expected numbers are exact.
// Getting 0.5 and 0.4 back shows that standing up undoes the whole change.
TEST_F(MovementCrouch, HeightReductionHalvesTheHeadProbesAndRestoresThem) {
    controller->crouch.useHeightReduction = true;
    RaycastCollider head;
    head.transform = character->transform();
    head.offset = Vector3(0.0f, 0.5f, 0.0f);
    head.distance = 0.4f;
    controller->headColliders = {head};
    CrouchAt(0.0f);
    EXPECT_FLOAT_EQ(controller->headColliders[0].offset.y, 0.4f);
    EXPECT_FLOAT_EQ(controller->headColliders[0].distance, 0.2f);
    input->SetY(0.0f);
    Step();
    EXPECT_FLOAT_EQ(controller->headColliders[0].offset.y, 0.5f);
    EXPECT_FLOAT_EQ(controller->headColliders[0].distance, 0.4f);
}

class MovementSlopes : public MovementWorld {
protected:
    void SetUp() override {
        Build(kOpenFloor);
        controller->slopes.allowSlopes = true;
        Physics::SetGravity(Vector3::zero());
    }
    // Maps angles above 180 to negative ones, so a tilt read as 352.5 is compared as -7.5.
    float Tilt() const {
        float z = character->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    void Tilted(float degrees) { character->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees)); }
};

// A small tilt loses a quarter per step, 10 to 7.5. At 2 the character goes straight to 0 instead
// of 1.5, and the large tilts of 50 and -60 are also cleared in one step.
TEST_F(MovementSlopes, InTheAirTheCharacterTurnsUpright) {
    struct Case {
        float from, to;
    } cases[] = {{10.0f, 7.5f}, {-10.0f, -7.5f}, {2.0f, 0.0f}, {50.0f, 0.0f}, {-60.0f, 0.0f}};
    for (const Case& c : cases) {
        Place(3.5f, -2.0f);
        Tilted(c.from);
        Step();
        EXPECT_NEAR(Tilt(), c.to, 1e-3f) << c.from;
    }
}

// The ramp is centred under the character, and its half thickness of 0.5 measured straight up is
// 0.5 / cos 20, about 0.53. The surface is thus near -2.47, and the first step tilts by 20 / 4 =
// 5.
TEST_F(MovementSlopes, OnARampTheCharacterTiltsAQuarterOfTheSlopePerStep) {
    // A 20 degree ramp whose top passes 0.25 under the origin at x = 7.5.
    GameObject* ramp = Box("Background", Vector3(7.5f, -3.0f, 0.0f), Vector3(6.0f, 1.0f, 1.0f));
    ramp->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 20.0f));
    float surface = -3.0f + 0.5f / Mathf::Cos(20.0f * Mathf::Deg2Rad);
    Place(7.5f, surface + 0.25f);
    Step();
    EXPECT_NEAR(Tilt(), 5.0f, 0.05f);
}

// The box is only 0.2 wide and its top is at -2.25, level with the feet. The tilt stays at 10,
// where the air would have turned it to 7.5.
TEST_F(MovementSlopes, ASingleFootOnGroundKeepsTheTilt) {
    Box("Background", Vector3(3.5f, -2.3f, 0.0f), Vector3(0.2f, 0.1f, 1.0f));
    Place(3.5f, -2.0f);
    Tilted(10.0f);
    Step();
    EXPECT_NEAR(Tilt(), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace lodestar
