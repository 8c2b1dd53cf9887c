/*
 * Tests the chaser, an enemy that picks an action from its own place, its target's and the boxes
 * around, and turns that action into movement and jump input. The fixture holds its thinking back,
 * so the first tests call ChooseAction and Decide by hand on positions they have just set. The
 * later ones run frames, two of them with a short decision time, to see it climb, use up air and
 * hurt the miner.
 */
#include "KitTestWorld.h"

#include "movement/kit/EnemyAIController.h"
#include "movement/kit/EnemyBounceAndFall.h"
#include "movement/kit/EnemyBounceAndFallInput.h"
#include "movement/kit/HitBox.h"

#include <vector>

namespace lodestar {
namespace {

using Action = EnemyAIController::Action;

// A box of the level, by its corners.
struct Span {
    // Needs x0 < x1 and y0 < y1; y1 is the top to stand on. {1, -6, 5, -5} gives a 4 by 1 box
    // around (3, -5.5).
    float x0, y0, x1, y1;
};

class EnemyAI : public KitWorld {
protected:
    EnemyAI() { BuildKit(kOpenFloor); }

    // The boxes become the geometry the chaser knows, and the miner's controller its target. feetY
    // is the height of the feet; the transform sits 0.25 higher. Afterwards ai points at this
    // newest chaser.
    GameObject* Chaser(float x, float feetY, const std::vector<Span>& boxes = {}) {
        std::vector<Ref<BoxCollider>> geometry;
        for (const Span& s : boxes) {
            GameObject* box = Box("Background", Vector3((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2, 0.0f),
                                  Vector3(s.x1 - s.x0, s.y1 - s.y0, 1.0f));
            made.push_back(box);
            geometry.push_back(box->GetComponent<BoxCollider>());
        }
        GameObject* chaser = ControllerKitPieces::BuildChaser(Vector3(x, feetY, 0.0f), controller, geometry);
        made.push_back(chaser);
        ai = chaser->GetComponent<EnemyAIController>();
        // The test decides when it decides.
        ai->decideTime = 1000.0f;
        return chaser;
    }
    void Clear() {
        for (GameObject* go : made) Object::Destroy(go);
        made.clear();
        Step();
    }
    // The target's feet at (x, feetY), standing there or, higher up, in the air.
    void Target(float x, float feetY) { Place(x, feetY + 0.25f); }

    EnemyAIController* ai = nullptr;
    std::vector<GameObject*> made;
};

// Every box counts from the floor's top at y = -6.
TEST_F(EnemyAI, TheChoiceTable) {
    struct Case {
        const char* name;
        std::vector<Span> boxes;
        float enemyX, enemyFeet, targetX, targetFeet;
        Action action;
        float direction;
        float goal;  // for GO_TO_JUMP
    };
    const Span low{1, -6, 5, -5};
    // The jump goals can be worked out: one unit short of the near end of the box to reach, but
    // not past the end of the box underfoot. With low ending at 5, a box from 6 gives 5 and one
    // from 5.5 gives 4.5. A top 1.5 above the feet is taken, one 2 above is not. The direction is
    // that of the jump, not of the walk: from 2.5 the goal is 2, yet the direction is 1.
    const std::vector<Case> cases = {
        {"walks after it on the floor", {}, 2, -6, 9, -6, Action::CHASE, 1, 0},
        {"and to the left", {}, 9, -6, 2, -6, Action::CHASE, -1, 0},
        {"stops when it is there", {}, 2, -6, 2.4f, -6, Action::NOTHING, 0, 0},
        {"goes to the edge to jump up right", {low, {6, -4.5f, 8, -4}}, 2, -5, 7, -4, Action::GO_TO_JUMP, 1, 5},
        {"and left", {{6, -6, 10, -5}, {2.5f, -4.5f, 4.5f, -4}}, 9, -5, 3, -4, Action::GO_TO_JUMP, -1, 6},
        {"a box starting within a jump of its edge: from half a jump before it",
         {low, {5.5f, -3.7f, 7, -3.5f}},
         2, -5, 6, -3.5f, Action::GO_TO_JUMP, 1, 4.5f},
        {"the higher of two boxes", {low, {6, -4.5f, 8, -4}, {5.5f, -3.7f, 7, -3.5f}}, 2, -5, 6, -3.5f,
         Action::GO_TO_JUMP, 1, 4.5f},
        {"not a box beyond its jump", {low, {6, -3.2f, 8, -3}}, 2, -5, 7, -3, Action::NOTHING, 0, 0},
        {"a box overhead, the nearer side: left", {{1, -6, 9, -5}, {3, -4, 5, -3.5f}}, 7, -5, 4, -3.5f,
         Action::GO_TO_JUMP, -1, 6},
        {"a box overhead, the nearer side: right", {{1, -6, 9, -5}, {3, -4, 5, -3.5f}}, 2.5f, -5, 4, -3.5f,
         Action::GO_TO_JUMP, 1, 2},
        {"plans nothing from the floor: it walks under", {{6, -4.5f, 8, -4}}, 2, -6, 7, -4, Action::CHASE, 1, 0},
        {"jumps at a target in the air close above", {}, 5, -6, 5.8f, -4, Action::JUMP_UP, 0, 0},
        {"walks off left where a lower box reaches under", {{5, -5, 9, -4}, {1, -6, 6, -5.5f}}, 8, -4, 2, -6,
         Action::DROP_OFF, -1, 0},
        {"walks off right", {{5, -5, 9, -4}, {8, -6, 12, -5.5f}}, 6, -4, 12, -6, Action::DROP_OFF, 1, 0},
        {"on a box over nothing lower it waits", {{5, -5, 9, -4}}, 6, -4, 12, -6, Action::NOTHING, 0, 0},
    };
    for (const Case& c : cases) {
        // The target first: a chaser built where the miner stood would be stomped at once.
        Target(c.targetX, c.targetFeet);
        Chaser(c.enemyX, c.enemyFeet, c.boxes);
        Step();
        // The step may have moved both, and a target in the air starts to fall, so the case's
        // exact places are set again right before the choice. Clearing the direction keeps an
        // earlier choice out of the result.
        Target(c.targetX, c.targetFeet);
        ai->transform()->SetPosition(Vector3(c.enemyX, c.enemyFeet + 0.25f, 0.0f));
        ai->moveDirection = 0.0f;
        EXPECT_EQ(ai->ChooseAction(), c.action) << c.name;
        EXPECT_EQ(ai->moveDirection, c.direction) << c.name;
        if (c.action == Action::GO_TO_JUMP) {
            EXPECT_FLOAT_EQ(ai->goalPosition, c.goal) << c.name;
        }
        Clear();
    }
}

TEST_F(EnemyAI, DecideSetsTheInputOfTheAction) {
    Target(7, -4);
    Chaser(2, -5, {{1, -6, 5, -5}, {6, -4.5f, 8, -4}});
    Step(20);
    Target(7, -4);
    // No frame runs between the two decisions. The goal is x = 5, the end of the lower box: from 2
    // there is still a walk, from 4.7 it is close enough to jump.
    auto decide = [&](float x) {
        ai->transform()->SetPosition(Vector3(x, -4.75f, 0.0f));
        ai->Decide();
    };
    decide(2.0f);
    EXPECT_FLOAT_EQ(ai->x(), 1.0f / 1.1f) << "on the way to the edge";
    EXPECT_FALSE(ai->jumpButtonDown());
    decide(4.7f);
    EXPECT_FLOAT_EQ(ai->x(), 1.0f / 1.1f) << "at the edge";
    EXPECT_TRUE(ai->jumpButtonDown());
    EXPECT_TRUE(ai->jumpButtonHeld());
    // In the air it keeps going the way it was going, jump let go.
    Step(3);
    ASSERT_GT(ai->transform()->position().y, -4.75f + 0.1f) << "off the ground";
    ai->Decide();
    EXPECT_FLOAT_EQ(ai->x(), 1.0f / 1.1f);
    EXPECT_FALSE(ai->jumpButtonDown());
}

// The tops lie at -5, -3.5 and -2 with gaps of 1 between the boxes, so both jumps climb 1.5, which
// the table above shows to be in reach.
TEST_F(EnemyAI, TheChaserJumpsFromBoxToBoxToItsTarget) {
    Target(10.5f, -2);
    GameObject* chaser = Chaser(2.5f, -5, {{1, -6, 5, -5}, {6, -4, 8, -3.5f}, {9, -2.5f, 12, -2}});
    ai->decideTime = 0.25f;
    Seconds(8.0f);
    const Vector3 at = chaser->transform()->position();
    EXPECT_NEAR(at.y, -2.0f + 0.25f, 0.05f) << "on the top box";
    EXPECT_GT(at.x, 9.0f);
}

// The miner stands still and out of reach, so a falling tank points to an enemy's step. The walker
// goes first and must be awake and moving, or the unchanged tank would show nothing.
TEST_F(EnemyAI, TheChasersFullStepChargesThePlayersTanksTheWalkersDoesNot) {
    Place(12.5f, kStandY);
    Step(10);
    const float still = o2->O2Remaining;
    Step(30);
    ASSERT_FLOAT_EQ(o2->O2Remaining, still) << "the player itself stands still";

    GameObject* walker = ControllerKitPieces::BuildWalker(Vector3(5.0f, kFloorY, 0.0f), 100.0f);
    Step(30);
    ASSERT_TRUE(walker->GetComponent<EnemyBounceAndFall>()->controllerActive);
    ASSERT_GT(Mathf::Abs(walker->GetComponent<EnemyBounceAndFall>()->Velocity().x), 1.0f);
    EXPECT_FLOAT_EQ(o2->O2Remaining, still) << "the walker runs its own step";

    Chaser(2.0f, kFloorY);
    ai->decideTime = 0.1f;
    Step(60);
    ASSERT_GT(ai->me->Velocity().x, 1.0f);
    EXPECT_LT(o2->O2Remaining, still - 1.0f) << "the chaser's step charges the scene's player";
}

TEST_F(EnemyAI, TheChaserHurtsOnTouchAndAnyKillRemovesIt) {
    Place(5.5f, kStandY);
    Step(10);
    GameObject* chaser = Chaser(5.5f, kFloorY);
    Step(2);
    EXPECT_EQ(health->Health(), 2);
    ai->KillFromAbove(*character->GetComponent<HitBox>(), *chaser->GetComponent<Collider>());
    EXPECT_FALSE(chaser->alive());
    // The plus turns each lambda into a plain function pointer; otherwise the two would differ in
    // type and the list could not be deduced.
    for (auto kill : {+[](EnemyAIController& e) { e.Kill(); }, +[](EnemyAIController& e) { e.KillFromBelow(30.0f); }}) {
        GameObject* another = Chaser(2.0f, kFloorY);
        kill(*ai);
        EXPECT_FALSE(another->alive());
    }
}

}  // namespace
}  // namespace lodestar
