#include "MovementTestWorld.h"

#include "movement/DirectionChecker.h"
#include "movement/ModelAnimator.h"
#include "movement/PlayerModelAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/AchievementsRecorder.h"
#include "platform/services/Settings.h"
#include "player/SimpleHealth.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace lodestar {
namespace {

using CS = CharacterState;

// The game's character on a floor, with its model, animator and rig, its health, and the achievements
// service recorded. The service ids are read from a settings folder of the test's own.
class CharacterAnimators : public MovementWorld {
protected:
    CharacterAnimators() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestar-anim-XXXXXX").string();
        config_ = ::mkdtemp(pattern.data());
        Paths::SetConfigDir(config_);
        Settings::Reload();
        services = engine.Add<Achievements>(std::make_unique<AchievementsRecorder>());
        Build(kOpenFloor);
        model = character->transform()->Find("Model")->gameObject();
        bridge = model->GetComponent<PlayerModelAnimator>();
        animator = model->GetComponent<Animator>();
        // Dying, the miner comes back: the watch starts that respawn.
        health = character->AddComponent<SimpleHealth>();
        health->zeroHealthAction = ZeroHealthAction::RESPAWN;
    }
    ~CharacterAnimators() override {
        Paths::Reset();
        Settings::Reload();
        std::error_code ec;
        std::filesystem::remove_all(config_, ec);
    }

    // Down onto the floor from the start cell.
    void Land() { Step(30); }

    // A root of the test's own, outside the rig, that the test moves by hand.
    Transform* OwnRoot() {
        GameObject* go = GameObject::Create("TestRoot");
        go->transform()->SetPosition(model->transform()->position());
        bridge->root = go->transform();
        bridge->lastPosition = go->transform()->position();
        return go->transform();
    }
    void Move(Transform* root, float dx) { root->SetPosition(root->position() + Vector3(dx, 0.0f, 0.0f)); }
    // Steps until the watch has handed the body to the respawn; the number of steps. A body at rest
    // waits out dieDelay (1 s): 20 steps of 0.05 s, or 21 where the sum of the steps falls short of 1.
    int Settle(int most = 200) {
        for (int n = 1; n <= most; ++n) {
            Step();
            if (!bridge->ragdollEnabled()) return n;
        }
        return -1;
    }

    AchievementsRecorder* services = nullptr;
    GameObject* model = nullptr;
    PlayerModelAnimator* bridge = nullptr;
    Animator* animator = nullptr;
    SimpleHealth* health = nullptr;

private:
    std::filesystem::path config_;
};

TEST_F(CharacterAnimators, TheControllerDrivesTheAnimatorsParameters) {
    Land();
    input->SetX(1.0f);
    input->SetY(0.25f);
    input->SetHeadLookY(0.5f);
    controller->SetClimbVelocity(Vector2(0.75f, -1.5f));
    Step();
    EXPECT_EQ(animator->GetInteger("State"), static_cast<int>(CS::WALKING));
    EXPECT_EQ(animator->GetInteger("PreviousState"), static_cast<int>(CS::IDLE));
    EXPECT_FLOAT_EQ(animator->GetFloat("InputX"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("InputY"), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("HeadLookY"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ClimbVelocityX"), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ClimbVelocityY"), -1.5f);
    EXPECT_FALSE(animator->GetBool("FirstFrame"));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.walk");

    // The frame's values are those the controller left at the end of the last frame, signed.
    input->SetX(-1.0f);
    Step(3);
    Vector2 velocity = controller->Velocity();
    Step();
    EXPECT_LT(velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityX"), velocity.x);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityY"), velocity.y);

    // The timer counts the capped frame steps since the last state event.
    input->SetX(0.0f);
    input->SetY(0.0f);
    Step(10);
    ASSERT_EQ(State(), CS::IDLE);
    EXPECT_FLOAT_EQ(animator->GetFloat("Timer"), bridge->timer);
    EXPECT_GT(bridge->timer, 0.2f);

    // A swing at the floor and the mining state after it, with the one before.
    input->SetY(-1.0f);
    input->SetMineButtonHeld(true);
    Step();
    EXPECT_EQ(animator->GetInteger("MineState"), static_cast<int>(CharacterMineState::MINEDOWN));
    EXPECT_FLOAT_EQ(bridge->timer, 0.0f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "Mine Layer.mine_down");
    input->SetY(0.0f);
    input->SetMineButtonHeld(false);
    Step();
    EXPECT_EQ(animator->GetInteger("MineState"), static_cast<int>(CharacterMineState::IDLE));
    EXPECT_EQ(animator->GetInteger("MinePreviousState"), static_cast<int>(CharacterMineState::MINEDOWN));

    // A "State" the animator lost is sent again once the frame is over.
    animator->SetInteger("State", 999);
    Step();
    EXPECT_EQ(animator->GetInteger("State"), static_cast<int>(CS::IDLE));

    // Health run out plays the death pose; a stopped animator is left alone.
    health->Die(false);
    Step();
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.death");
    animator->SetEnabled(false);
    input->SetX(1.0f);
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("InputX"), 0.0f);
}

TEST_F(CharacterAnimators, TheModelTurnsRoundThroughFacingTheViewer) {
    Land();
    const Quaternion viewer = Quaternion::Euler(0, 180, 0), right = Quaternion::Euler(0, -270, 0),
                     left = Quaternion::Euler(0, 270, 0);
    Step();
    EXPECT_EQ(bridge->targetRotation, viewer) << "before the first facing";
    // Each row: the input for a frame, then the target the frame ends with. The model sees a new facing
    // one frame after the input, as the controller takes it up at the end of the frame.
    struct Row {
        float input;
        Quaternion target;
        bool halfway;
    } rows[] = {
        {1.0f, viewer, false}, {1.0f, viewer, true}, {1.0f, right, false}, {1.0f, right, false},
        {-1.0f, right, false}, {-1.0f, viewer, true}, {-1.0f, left, false}, {-1.0f, left, false},
        // Back to the right, and left again while halfway: straight on round to the left.
        {1.0f, left, false},   {-1.0f, viewer, true}, {-1.0f, left, false},
    };
    int frame = 0;
    for (const Row& row : rows) {
        input->SetX(row.input);
        Step();
        ++frame;
        EXPECT_EQ(bridge->targetRotation, row.target) << "frame " << frame;
        EXPECT_EQ(bridge->halfway, row.halfway) << "frame " << frame;
    }
    // 800 degrees a second: 90 degrees take three frames of 0.05 s.
    EXPECT_NE(model->transform()->localRotation(), left);
    Step(3);
    EXPECT_EQ(model->transform()->localRotation(), left);

    // On a ladder the model shows its back and forgets the turn; wall sliding faces from the wall.
    controller->ForceSetCharacterState(CS::HOLDING);
    Step(2);
    EXPECT_EQ(bridge->targetRotation, Quaternion::Euler(0, 0, 0));
    EXPECT_FALSE(bridge->allTheWayRight || bridge->allTheWayLeft || bridge->halfway);
    controller->ForceSetCharacterState(CS::WALL_SLIDING);
    Step(2);
    EXPECT_EQ(bridge->targetRotation, Quaternion::Euler(0, -270, 0)) << "facing left";
}

TEST_F(CharacterAnimators, ATiltedOrUpturnedCharacterStillGetsAWholeFacing) {
    // Zeroing the parent's z part leaves a rotation that is short of unit length (tilted) or nothing
    // (turned half over); the facing is then the upright one.
    for (float tilt : {30.0f, 180.0f}) {
        character->transform()->SetRotation(Quaternion::Euler(0, 0, tilt));
        Step();
        const Quaternion& t = bridge->targetRotation;
        EXPECT_NEAR(Quaternion::Dot(t, t), 1.0f, 1e-5f) << tilt;
        EXPECT_EQ(t, Quaternion::Euler(0, 180, 0)) << tilt;
        const Quaternion turned = model->transform()->localRotation();
        EXPECT_TRUE(std::isfinite(turned.w) && std::isfinite(turned.y)) << tilt;
    }
}

TEST_F(CharacterAnimators, PullingFacesAgainstTheInputAndABadStartingDirectionIsMended) {
    Land();
    auto* checker = character->GetComponent<DirectionChecker>();
    input->SetX(1.0f);
    Step();
    ASSERT_EQ(controller->CurrentDirection(), 1);
    for (int i = 0; i < 3; ++i) {
        controller->ForceSetCharacterState(CS::PULLING);
        Step();
    }
    EXPECT_EQ(controller->CurrentDirection(), -1);
    EXPECT_EQ(checker->CurrentDirection(), -1);

    for (int wrong : {0, 2}) {
        LogCapture log;
        DirectionChecker* other = nullptr;
        {
            BuildScope build;
            other = GameObject::Create("Other")->AddComponent<DirectionChecker>();
            other->startingDirection = wrong;
        }
        Step();
        EXPECT_EQ(other->startingDirection, 1) << wrong;
        EXPECT_TRUE(log.Contains("Incorrect starting position, setting to 1 (RIGHT)")) << wrong;
    }
}

TEST_F(CharacterAnimators, ARagdollThatStaysByTheModelIsNoFling) {
    Land();
    Step();
    Transform* root = OwnRoot();
    bridge->EnableRagdoll();
    Move(root, 0.3f);
    EXPECT_GE(Settle(), 20);
    Step(5);
    EXPECT_FLOAT_EQ(bridge->distanceTravelled(), 0.0f);
    EXPECT_TRUE(services->unlocks.empty());
    EXPECT_TRUE(services->scores.empty());
    EXPECT_FLOAT_EQ(player->playerStats.maxRagdollDistance, 0.0f);
}

TEST_F(CharacterAnimators, AFlingIsMeasuredAndTheBestOneKept) {
    Land();
    Step();
    Transform* root = OwnRoot();
    struct Fling {
        float step;
        int steps;
        float best;
        int64_t submitted;
        bool achievement;
    } flings[] = {
        {5.0f, 10, 50.0f, 5000, true},         // exactly 50 unlocks the achievement
        {5.0f, 4, 50.0f, 5000, false},         // a shorter one: the best so far goes to the board
        {61.237f, 1, 61.237f, 6123, true},     // hundredths, floored
    };
    for (const Fling& f : flings) {
        services->unlocks.clear();
        services->scores.clear();
        root->SetPosition(model->transform()->position());
        bridge->lastPosition = root->position();
        bridge->EnableRagdoll();
        for (int i = 0; i < f.steps; ++i) {
            Move(root, f.step);
            Step();
            EXPECT_TRUE(bridge->ragdollEnabled());
        }
        EXPECT_FLOAT_EQ(bridge->distanceTravelled(), f.step * f.steps);
        ASSERT_GT(Settle(), 0);
        Step();
        EXPECT_FLOAT_EQ(bridge->distanceTravelled(), 0.0f) << "recorded once";
        EXPECT_FLOAT_EQ(player->playerStats.maxRagdollDistance, f.best);
        EXPECT_EQ(services->scores, (std::vector<std::pair<std::string, int64_t>>{{"FarthestRagDollFling", f.submitted}}));
        EXPECT_EQ(services->unlocks, f.achievement ? std::vector<std::string>{"MinerFling"} : std::vector<std::string>{});
        bridge->DisableRagdoll();
    }
}

TEST_F(CharacterAnimators, AFlingThatIsNotFiniteIsNoRecord) {
    Land();
    Step();
    Transform* root = OwnRoot();
    bridge->EnableRagdoll();
    root->SetPosition(Vector3(std::numeric_limits<float>::infinity(), root->position().y, 0.0f));
    Step();
    EXPECT_FALSE(std::isfinite(bridge->distanceTravelled()));
    ASSERT_GT(Settle(), 0);
    Step();
    EXPECT_TRUE(services->scores.empty());
    EXPECT_TRUE(services->unlocks.empty());
    EXPECT_FLOAT_EQ(player->playerStats.maxRagdollDistance, 0.0f);
}

TEST_F(CharacterAnimators, AMovingRagdollStaysStunnedAndOneRespawnComesOnceItRests) {
    Land();
    Step();
    Transform* root = OwnRoot();
    health->Die(false);
    ASSERT_EQ(health->Health(), 0);
    bridge->EnableRagdoll();
    // Three seconds of sliding: longer than one stun (dieDelay + respawnDelay, 2 s).
    for (int i = 0; i < 60; ++i) {
        Move(root, 0.6f);
        Step();
    }
    EXPECT_EQ(State(), CS::STUNNED);
    EXPECT_TRUE(bridge->ragdollEnabled());
    EXPECT_EQ(health->Health(), 0) << "no respawn while it moves";
    // At rest, the respawn starts once dieDelay (1 s) has passed, and only once.
    const int steps = Settle();
    EXPECT_TRUE(steps == 20 || steps == 21) << steps;
    EXPECT_EQ(health->Health(), health->MaxHealth());
    // The player is alive again once the respawn sequence has shown the clone (respawnDelay + 0.1 s).
    Step(30);
    ASSERT_FALSE(player->playerDead);
    health->Die(false);
    // The death clip plays before the body goes limp: no ragdoll, and no respawn, yet.
    Step(5);
    EXPECT_EQ(health->Health(), 0);
    EXPECT_FALSE(bridge->ragdollEnabled());
}

TEST_F(CharacterAnimators, TheRagdollTakesEveryBoneAndGivesEachBackAsItWas) {
    // The model's own body and collider (for the pickups), and a bone without a collider.
    auto* own = model->AddComponent<Rigidbody>();
    own->SetIsKinematic(true);
    own->SetMass(3.0f);
    auto* ownCollider = model->AddComponent<BoxCollider>();
    ownCollider->SetIsTrigger(true);
    GameObject* loose = GameObject::Create("Pouch");
    loose->transform()->SetParent(model->transform(), false);
    auto* pouch = loose->AddComponent<Rigidbody>();
    pouch->SetIsKinematic(true);
    Land();
    ASSERT_EQ(bridge->boneRig.size(), 9u);
    struct Before {
        Rigidbody* body;
        bool kinematic;
        float mass;
        bool collider;
        Vector3 local;
    };
    std::vector<Before> before;
    for (const Ref<Rigidbody>& b : bridge->boneRig) {
        Collider* c = b->GetComponent<Collider>();
        before.push_back({b.get(), b->isKinematic(), b->mass(), c != nullptr && c->enabled(), b->transform()->localPosition()});
    }
    const Vector3 modelAt = model->transform()->localPosition();

    bridge->EnableRagdoll();
    bridge->EnableRagdoll();  // the death clip after an instant ragdoll
    EXPECT_FALSE(animator->enabled());
    for (const Ref<Rigidbody>& b : bridge->boneRig) {
        EXPECT_FALSE(b->isKinematic()) << b->gameObject()->name;
        EXPECT_FLOAT_EQ(b->mass(), 0.5f) << b->gameObject()->name;
        if (Collider* c = b->GetComponent<Collider>()) {
            EXPECT_TRUE(c->enabled()) << b->gameObject()->name;
        }
    }
    Step(40);

    bridge->DisableRagdoll();
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(bridge->ragdollEnabled());
    for (const Before& b : before) {
        Collider* c = b.body->GetComponent<Collider>();
        EXPECT_EQ(b.body->isKinematic(), b.kinematic) << b.body->gameObject()->name;
        EXPECT_FLOAT_EQ(b.body->mass(), b.mass) << b.body->gameObject()->name;
        EXPECT_EQ(c != nullptr && c->enabled(), b.collider) << b.body->gameObject()->name;
        if (b.body->transform() != bridge->root.get()) {
            EXPECT_EQ(b.body->transform()->localPosition(), b.local) << b.body->gameObject()->name;
        }
    }
    EXPECT_EQ(model->transform()->localPosition(), modelAt);
    EXPECT_EQ(bridge->root->localPosition(), Vector3::zero());
}

// Any other character of the controller: speeds as magnitudes, a plain turn, and a forward swing that
// plays once.
TEST_F(CharacterAnimators, TheGenericAnimatorMapsSpeedsTurnsPlainlyAndSwingsOnce) {
    Land();
    auto graph = std::make_shared<AnimatorController>();
    for (const char* name : {"State", "PreviousState", "MineState", "MinePreviousState"})
        graph->AddParameter(name, AnimatorController::ParameterType::Int);
    for (const char* name : {"VelocityX", "VelocityY", "Timer", "InputX", "InputY"})
        graph->AddParameter(name, AnimatorController::ParameterType::Float);
    graph->AddParameter("FirstFrame", AnimatorController::ParameterType::Bool);
    graph->AddLayer("Base Layer").AddState("idle");
    AnimatorController::Layer& mine = graph->AddLayer("Mine Layer");
    mine.AddState("idle");
    mine.AddState("mine_forward").AddTransition("idle").When(AnimatorController::ConditionMode::Equals, "MineState", 0);
    mine.AddAnyStateTransition("mine_forward").When(AnimatorController::ConditionMode::Equals, "MineState", 30);

    Animator* enemyAnimator = nullptr;
    ModelAnimator* generic = nullptr;
    {
        BuildScope build;
        GameObject* enemyModel = GameObject::Create("EnemyModel");
        enemyModel->transform()->SetParent(character->transform(), false);
        enemyAnimator = enemyModel->AddComponent<Animator>();
        enemyAnimator->SetController(graph);
        generic = enemyModel->AddComponent<ModelAnimator>();
        generic->controller = controller;
        generic->animator = enemyAnimator;
    }

    input->SetX(-1.0f);
    Step(4);
    EXPECT_GT(enemyAnimator->GetFloat("VelocityX"), 0.0f) << "a magnitude";
    EXPECT_EQ(generic->targetRotation, Quaternion::Euler(0, 270, 0)) << "straight round, no halfway";
    EXPECT_TRUE(enemyAnimator->feetPivotActive > 0.0f);

    // FirstFrame in the one frame after a state event.
    input->SetX(0.0f);
    while (State() != CS::IDLE) Step();
    Step();
    EXPECT_TRUE(enemyAnimator->GetBool("FirstFrame"));
    Step();
    EXPECT_FALSE(enemyAnimator->GetBool("FirstFrame"));

    // This graph swings forward for a strike downwards; held on, the swing is put back after one frame.
    input->SetY(-1.0f);
    input->SetMineButtonHeld(true);
    Step();
    EXPECT_EQ(enemyAnimator->GetCurrentStateName(1), "Mine Layer.mine_forward");
    Step();
    EXPECT_EQ(enemyAnimator->GetInteger("MineState"), 0) << "the swing is put back";
    Step();
    EXPECT_EQ(enemyAnimator->GetCurrentStateName(1), "Mine Layer.idle") << enemyAnimator->GetInteger("MineState");
}

}  // namespace
}  // namespace lodestar
