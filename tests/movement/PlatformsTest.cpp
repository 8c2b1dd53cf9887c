/*
 * Checks how platforms, bricks, respawn points and kill boxes act on a character whose controller
 * feels its surroundings with directed probes. A typical test puts a component on a thin box,
 * places the character by its origin, advances the world in 0.02 s steps and reads back position,
 * velocity, state and parent. Others hand a platform a touch directly, through DoAction with a
 * probe of a chosen direction. The movers and respawn points are set up before the first Step,
 * since starting already has effects that are checked. The current respawn point is static state,
 * decided by the order of starting and touching.
 */
#include "MovementTestWorld.h"

#include "movement/BackAndForthPlatform.h"
#include "movement/Brick.h"
#include "movement/DecayingPlatform.h"
#include "movement/FallingPlatform.h"
#include "movement/IEnemy.h"
#include "movement/KillBox.h"
#include "movement/PassthroughPlatform.h"
#include "movement/RespawnPoint.h"
#include "movement/SlidingPlatform.h"
#include "movement/SlipperyPlatform.h"
#include "movement/SpringboardPlatform.h"
#include "movement/UnBreakableBrick.h"
#include "movement/UpAndDownPlatform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/ParticlePool.h"
#include "player/SimpleHealth.h"

#include <vector>

namespace lodestar {
namespace {

using CS = CharacterState;

// A tall shaft with nothing in it but the character: the test places every platform itself. The
// game's step, 0.02 s.
constexpr std::string_view kShaft = "P\n";

// Slabs: a tenth of a cell thick, their top at the given height.
constexpr float kSlab = 0.1f;

class MovementPlatforms : public MovementWorld {
protected:
    // Expected values below are worked out for this step, for example 12 * 0.02 = 0.24 for one
    // step of gravity or ground drag.
    MovementPlatforms() : MovementWorld(0.02f) {}
    void SetUp() override { Build(kShaft); }

    // The box is centred half a slab below top, so a top of -3 gives a centre of -3.05. Heights
    // read from a platform's transform are centres, and comparisons with a surface have to allow
    // for that 0.05.
    template <class T>
    T* Slab(const char* layer, float x, float top, float width = 1.0f) {
        BuildScope build;
        GameObject* box = CharacterFixture::BuildBox("Slab", layer, Vector3(x, top - kSlab * 0.5f, 0.0f),
                                                     Vector3(width, kSlab, 1.0f));
        return box->AddComponent<T>();
    }
    // A slab on a kinematic body, as falling and decaying platforms are.
    template <class T>
    T* BodySlab(float x, float top) {
        T* platform = Slab<T>("Background", x, top);
        // Kinematic keeps the body in place until the platform itself switches it over, which is
        // what the tests watch for. The template keyword is needed because the type of platform
        // depends on T.
        platform->gameObject()->template AddComponent<Rigidbody>()->SetIsKinematic(true);
        return platform;
    }
    // Standing on a surface at y: the origin rides 0.25 above it.
    void StandOn(float x, float surface) { Place(x, surface + 0.25f); }
    // Gives a fraction of steps, and the cast to int at the call drops what follows the point.
    // Checks around a time limit therefore keep a margin of a step or more.
    float Seconds(float s) const { return s / 0.02f; }
};

// In seconds: down is held from 0 to about 1.7 and the hold time runs out at 1.5, so the check at
// 1.4 still finds the character standing. The pass then lasts until about 3.0: the slab reached
// 0.6 s into the fall lets it through, the one reached after 1.6 s holds it.
TEST_F(MovementPlatforms, HoldingDownOnAPassThroughPlatformDropsAndPassesForItsTime) {
    // Defaults: 1.5 s of down, then 1.5 s of passing through every pass-through platform.
    Slab<PassthroughPlatform>("PassThrough", 3.0f, -2.0f);
    Slab<PassthroughPlatform>("PassThrough", 3.0f, -6.0f, 3.0f);   // reached 0.6 s into the fall
    Slab<PassthroughPlatform>("PassThrough", 3.0f, -16.0f, 3.0f);  // reached after 1.6 s
    StandOn(3.0f, -2.0f);
    Step(5);
    ASSERT_NEAR(Position().y, -1.75f, 1e-3f);
    input->SetY(-1.0f);
    Step(static_cast<int>(Seconds(1.4f)));
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f) << "still holding down";
    Step(static_cast<int>(Seconds(0.3f)));
    EXPECT_LT(Position().y, -1.9f) << "dropped";
    // Down is released before the slab at -6 is reached. The pass runs on its own timer by now, so
    // letting go does not end it.
    input->SetY(0.0f);
    Step(static_cast<int>(Seconds(2.5f)));
    EXPECT_NEAR(Position().y, -15.75f, 1e-3f) << "through the second, onto the third once the pass has run out";
    EXPECT_EQ(State(), CS::IDLE);
}

TEST_F(MovementPlatforms, OnlyTheFeetStartADrop) {
    auto* platform = Slab<PassthroughPlatform>("PassThrough", 3.0f, -2.0f);
    Step();
    input->SetY(-1.0f);
    // With the hold time at 0 the wait is over, so the direction of the touch alone decides
    // whether the pass begins.
    controller->SetFallThroughStartTimer(0.0f);
    RaycastCollider head, foot;
    // The direction is that of the probe: UP belongs to the head, DOWN to a foot.
    head.direction = RC_Direction::UP;
    foot.direction = RC_Direction::DOWN;
    platform->DoAction(head, *controller);
    EXPECT_FLOAT_EQ(controller->FallThroughTimer(), 0.0f);
    platform->DoAction(foot, *controller);
    EXPECT_FLOAT_EQ(controller->FallThroughTimer(), 1.5f);
}

TEST_F(MovementPlatforms, AJumpOrAReleaseCancelsTheDrop) {
    auto* platform = Slab<PassthroughPlatform>("PassThrough", 3.0f, -2.0f);
    platform->dropTime = 0.2f;
    platform->requireJump = true;
    StandOn(3.0f, -2.0f);
    Step(3);
    input->SetY(-1.0f);
    // 20 steps are 0.4 s, twice the dropTime, so the missing jump press is what keeps the
    // character up.
    Step(20);
    EXPECT_NEAR(Position().y, -1.75f, 1e-3f) << "waits for a jump press";
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    // The same press could also start an ordinary jump. The drop has to use it up within this
    // step, which is why both the button flag and the state are checked.
    Step();
    EXPECT_FALSE(input->jumpButtonDown()) << "the drop cancels the jump";
    EXPECT_NE(State(), CS::JUMPING);
    Step(10);
    EXPECT_LT(Position().y, -1.9f);
}

TEST_F(MovementPlatforms, ASpringboardThrowsALandingCharacterUp) {
    auto* board = Slab<SpringboardPlatform>("Background", 3.0f, -4.0f);
    StandOn(3.0f, -4.0f);
    float highest = Position().y, fastest = 0.0f;
    // The character is thrown, slows and falls again within these 1.2 s, so the peak and the top
    // speed are kept as running maxima.
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = Mathf::Max(highest, Position().y);
        fastest = Mathf::Max(fastest, controller->Velocity().y);
    }
    // 20 up, less gravity twice in the step that carries it away.
    EXPECT_NEAR(fastest, 20.0f - 2.0f * 12.0f * 0.02f, 1e-3f);
    // While rising, gravity counts twice, 24 per second squared. From 19.52 that gives 19.52 *
    // 19.52 / 48, about 7.9 cells, so 7 leaves room for the steps.
    EXPECT_GT(highest - (-3.75f), 7.0f);

    // Only the feet count: a head under it or a side beside it throws nothing.
    board->springForce = 40.0f;
    // From a standstill a throw by either touch would show. DoUpdate runs as well, so a throw
    // stored by DoAction and given out later would show too.
    controller->SetVelocity(Vector2(0.0f, 0.0f));
    RaycastCollider head, side;
    head.direction = RC_Direction::UP;
    side.direction = RC_Direction::RIGHT;
    board->DoAction(head, *controller);
    board->DoAction(side, *controller);
    board->DoUpdate();
    EXPECT_FLOAT_EQ(controller->Velocity().y, 0.0f);
}

// The lift's centre starts at -3.05, one cell above its lower bound, and moves 0.04 a step, so it
// turns after about 25 steps. The shuttle moves 0.06 a step towards a bound 1 cell away. That is
// no whole number of steps, so it would overshoot 11 if the turn did not put it back.
TEST_F(MovementPlatforms, MoversTurnAtTheirBoundsSnappedOntoThem) {
    auto* lift = Slab<UpAndDownPlatform>("Background", 3.0f, -3.0f);
    lift->minHeight = -4.0f - kSlab * 0.5f;  // its centre
    lift->maxHeight = -2.0f - kSlab * 0.5f;
    lift->speed = -2.0f;
    auto* shuttle = Slab<BackAndForthPlatform>("Background", 10.0f, -3.0f);
    shuttle->leftBound = 9.0f;
    shuttle->rightBound = 11.0f;
    shuttle->speed = 3.0f;
    Step();
    EXPECT_EQ(lift->velocity(), Vector3(0.0f, -2.0f, 0.0f)) << "a negative speed only means down first";
    EXPECT_FLOAT_EQ(lift->speed, 2.0f);
    EXPECT_EQ(shuttle->velocity(), Vector3(3.0f, 0.0f, 0.0f));

    std::vector<float> lows;
    // Lies above the lift's whole range, which ends at -2.05, so the first sample replaces it.
    float lowest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Step();
        float y = lift->transform()->position().y;
        lowest = Mathf::Min(lowest, y);
        // Records the height after the first step that ends with an upward velocity; the empty()
        // check leaves out later turns.
        if (lift->velocity().y > 0.0f && lows.empty()) lows.push_back(y);
    }
    // Fails if the lift never turned upward, and guards the index below.
    ASSERT_EQ(lows.size(), 1u);
    EXPECT_FLOAT_EQ(lows[0], lift->minHeight) << "the turn puts it exactly on the bound";
    EXPECT_GE(lowest, lift->minHeight);
    EXPECT_EQ(shuttle->transform()->position().x <= 11.0f && shuttle->transform()->position().x >= 9.0f, true);
}

// The bounds are far enough away that the shuttle does not turn. 50 steps of 0.04 carry it 2
// cells, and as the rider gets no input, its x can change by the platform's movement alone.
TEST_F(MovementPlatforms, ARiderGoesWhereThePlatformGoes) {
    auto* shuttle = Slab<BackAndForthPlatform>("Background", 3.0f, -3.0f, 2.0f);
    shuttle->leftBound = 0.0f;
    shuttle->rightBound = 20.0f;
    shuttle->speed = 2.0f;
    StandOn(3.0f, -3.0f);
    Step(3);
    ASSERT_EQ(controller->MyParent(), shuttle);
    // Read after boarding, so the steps before the character was attached do not count.
    float x = Position().x;
    Step(50);
    EXPECT_NEAR(Position().x - x, 50 * 2.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(Position().y, -2.75f, 1e-3f);
}

TEST_F(MovementPlatforms, ADestroyedRiddenPlatformLetsGoOfTheCharacter) {
    auto* lift = Slab<UpAndDownPlatform>("Background", 3.0f, -3.0f, 2.0f);
    lift->minHeight = -20.0f;
    lift->maxHeight = 20.0f;
    lift->speed = 1.0f;
    StandOn(3.0f, -3.0f);
    Step(5);
    // As a child of the lift, the character would be destroyed along with it unless it is moved
    // out first.
    ASSERT_EQ(character->transform()->parent(), lift->transform());
    // Taken while still a child; the x check below shows that leaving the parent does not shift
    // the character.
    Vector3 before = Position();
    Object::Destroy(lift->gameObject());
    Step();
    ASSERT_TRUE(character->alive()) << "the rider is moved out, not destroyed with it";
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_NEAR(Position().x, before.x, 1e-4f);
    Step(10);
    EXPECT_LT(Position().y, before.y - 0.1f) << "and falls";
}

// Standing is split into 0.6 s, a break of 0.1 s and 0.9 s more. If the break did not restart the
// count, 1.5 s would be well past the limit of 1 s and the body would already be loose at the
// first kinematic check.
TEST_F(MovementPlatforms, ADecayingPlatformGivesWayAfterASecondOfStanding) {
    auto* slab = BodySlab<DecayingPlatform>(3.0f, -3.0f);
    auto* body = slab->GetComponent<Rigidbody>();
    StandOn(3.0f, -3.0f);
    Step(static_cast<int>(Seconds(0.6f)));
    // A break longer than the 0.05 s a touch lasts starts the count again.
    Place(8.0f, -3.0f);
    Step(static_cast<int>(Seconds(0.1f)));
    // Holds the time left, so the full value means the first 0.6 s are forgotten.
    EXPECT_FLOAT_EQ(slab->decayTimer, 1.0f);
    StandOn(3.0f, -3.0f);
    Step(static_cast<int>(Seconds(0.9f)));
    EXPECT_TRUE(body->isKinematic());
    // Together with the 0.9 s this makes 1.05 s of unbroken standing, just past the limit.
    Step(static_cast<int>(Seconds(0.15f)));
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    Step(20);
    // The centre started at -3.05, so this asks for a fall of at least 0.15.
    EXPECT_LT(slab->transform()->position().y, -3.2f);
    EXPECT_LT(Position().y, -3.0f) << "and the character goes down with it";
}

TEST_F(MovementPlatforms, AFallingPlatformCarriesItsRiderUntilItDropsFasterThanTen) {
    auto* slab = BodySlab<FallingPlatform>(3.0f, -3.0f);
    auto* body = slab->GetComponent<Rigidbody>();
    StandOn(3.0f, -3.0f);
    // The first touch starts a delay of about 1 s: one step and 0.95 s later the body is still
    // kinematic, and five steps after that it is not.
    Step();
    EXPECT_TRUE(slab->fallStarted);
    Step(static_cast<int>(Seconds(0.95f)));
    EXPECT_TRUE(body->isKinematic()) << "it waits its delay";
    Step(5);
    ASSERT_FALSE(body->isKinematic());
    bool rode = false, thrown = false;
    // The 120 steps are an upper limit, so the test also ends when the rider is never let go.
    for (int i = 0; i < 120 && !thrown; ++i) {
        Step();
        float fall = body->velocity().y;
        if (character->transform()->parent() == slab->transform()) {
            rode = true;
            EXPECT_GT(fall, -10.0f) << "ridden only while slower than velocityForFall";
        }
        // A character that has not boarded yet has no parent either, so a missing parent counts as
        // a throw after a ride has been seen.
        if (rode && character->transform()->parent() == nullptr) {
            thrown = true;
            EXPECT_LE(fall, -10.0f);
        }
    }
    EXPECT_TRUE(rode);
    ASSERT_TRUE(thrown);
    EXPECT_EQ(controller->MyParent(), nullptr);
    Step(10);
    EXPECT_LT(controller->Velocity().y, -1.0f) << "falling on its own";
}

// The push is added once per step and not once per touching foot, as three pushes would give 3
// after the first step.
TEST_F(MovementPlatforms, ASlidingPlatformPushesOnceAFrameHoweverManyFeetTouchIt) {
    auto* belt = Slab<SlidingPlatform>("Background", 3.0f, -3.0f, 3.0f);
    belt->speed = Vector2(1.0f, 0.0f);
    StandOn(3.0f, -3.0f);
    Step();
    EXPECT_FLOAT_EQ(controller->Velocity().x, 1.0f) << "three feet on it, one push";
    Step();
    float f = 1.0f - 12.0f * 0.02f;  // the character's ground drag
    // Drag comes before the push: 1 * 0.76 + 1 = 1.76. The other order would give (1 + 1) * 0.76 =
    // 1.52.
    EXPECT_NEAR(controller->Velocity().x, 1.0f * f + 1.0f, 1e-4f);
}

// The drag a surface sets is used in the step after the touch. The first step on plain ground
// therefore still runs with 0, and the second uses 12 again: 2 * 0.76 = 1.52.
TEST_F(MovementPlatforms, ASlipperyPlatformsDragLastsOneStep) {
    auto* ice = Slab<SlipperyPlatform>("Background", 3.0f, -3.0f, 3.0f);
    ice->drag = 0.0f;
    Slab<Platform>("Background", 12.0f, -3.0f, 3.0f);  // plain ground beside it
    StandOn(3.0f, -3.0f);
    // The speed is set after these steps, because the step of the first touch does not yet use the
    // ice's drag.
    Step(2);
    controller->SetVelocity(Vector2(2.0f, 0.0f));
    Step();
    EXPECT_NEAR(controller->Velocity().x, 2.0f, 1e-4f) << "no drag on ice";
    StandOn(12.0f, -3.0f);
    controller->SetVelocity(Vector2(2.0f, 0.0f));
    Step();
    EXPECT_NEAR(controller->Velocity().x, 2.0f, 1e-4f) << "the ice's drag still holds for this step";
    Step();
    EXPECT_NEAR(controller->Velocity().x, 2.0f * (1.0f - 12.0f * 0.02f), 1e-4f);
}

// One static value holds the current point. It is replaced when a point starts and when feet touch
// one; second is created after first and so starts after it.
TEST_F(MovementPlatforms, TheLastRespawnPointStartedOrStoodOnIsCurrent) {
    GameObject* pool = GameObject::Create("Pool");
    pool->AddComponent<ParticlePool>();
    auto* first = Slab<RespawnPoint>("Background", 3.0f, -3.0f);
    auto* second = Slab<RespawnPoint>("Background", 9.0f, -3.0f);
    second->respawnPositionOffset = Vector3(0.0f, 0.3f, 0.0f);
    second->respawnParticlePrefab = Prefab("Sparks", [] {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->AddComponent<SpriteParticles>();
        return sparks;
    });
    Step();
    EXPECT_EQ(RespawnPoint::currentRespawnPoint.get(), second) << "started last";

    // A place and speed that fit neither point, so a respawn that did nothing would be noticed.
    Place(5.0f, 4.0f);
    controller->SetVelocity(Vector2(3.0f, -2.0f));
    RespawnPoint::Respawn(*controller);
    // The offset counts from the slab's centre: -3.05 + 0.3 = -2.75, which is standing height
    // above its top at -3.
    EXPECT_EQ(Position(), second->transform()->position() + Vector3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(controller->Velocity(), Vector2(0.0f, 0.0f));
    RespawnPoint::PlayRespawnParticle();
    ASSERT_TRUE(RespawnPoint::respawnParticleInstance);
    // The effect appears at the point itself, without the respawn offset.
    EXPECT_EQ(RespawnPoint::respawnParticleInstance->transform()->position(), second->transform()->position());

    RaycastCollider head;
    head.direction = RC_Direction::UP;
    first->DoAction(head, *controller);
    EXPECT_EQ(RespawnPoint::currentRespawnPoint.get(), second) << "a head touch is no standing";
    StandOn(3.0f, -3.0f);
    Step();
    EXPECT_EQ(RespawnPoint::currentRespawnPoint.get(), first) << "stood on last";
    // Taking over replaces the effect too: first has no prefab, and the one from second is not
    // kept.
    EXPECT_FALSE(RespawnPoint::currentRespawnParticlePrefab.valid()) << "the point's own effect, none";

    Object::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(RespawnPoint::currentRespawnPoint) << "a destroyed point reads as none";
    Place(5.0f, 4.0f);
    // Without a current point, both calls have to leave the character where it is.
    RespawnPoint::Respawn(*controller);
    RespawnPoint::PlayRespawnParticle();
    EXPECT_EQ(Position(), Vector3(5.0f, 4.0f, 0.0f));
}

// A health component that remembers how each death was asked for.
class DeathLog : public SimpleHealth {
public:
    // The ragdoll arguments of the Die calls, in order.
    std::vector<bool> deaths;
    void Die(bool ragdoll) override {
        deaths.push_back(ragdoll);
        // The death still takes its normal course, so the health can be checked next to the log.
        SimpleHealth::Die(ragdoll);
    }
};

TEST_F(MovementPlatforms, AKillBoxKillsOnAnyTouchIntoTheRagdoll) {
    auto* health = character->AddComponent<DeathLog>();
    Slab<KillBox>("Background", 3.0f, -3.0f);
    StandOn(3.0f, -3.0f);
    Step();
    // Several probes may touch the box in one step, so at least one death is asked for instead of
    // exactly one.
    ASSERT_FALSE(health->deaths.empty());
    EXPECT_TRUE(health->deaths[0]);
    EXPECT_EQ(health->Health(), 0);

    // A second character, with the player alive again (one hub serves both).
    player->playerDead = false;
    DeathLog* other = nullptr;
    {
        BuildScope build;
        GameObject* second = BuildCharacter(Vector3(20.0f, 0.0f, 0.0f));
        other = second->AddComponent<DeathLog>();
    }
    // A wall of it, touched from the side.
    CharacterFixture::BuildBox("Wall", "Background", Vector3(20.5f, 0.0f, 0.0f), Vector3(0.4f, 3.0f, 1.0f))
        ->AddComponent<KillBox>();
    auto* ai = other->GetComponent<RaycastCharacterController>();
    // Both characters now read the same test input.
    ai->touchControls = input;
    // No sideways movement is needed: the wall's face is at 20.5 - 0.2 = 20.3, just 0.3 from the
    // character's origin and within reach of its side probes.
    Step();
    ASSERT_FALSE(other->deaths.empty());
    // The list is compared with one of equal length holding nothing but true, so however many
    // probes touched, no death was asked for without the ragdoll.
    EXPECT_EQ(other->deaths, std::vector<bool>(other->deaths.size(), true));
    EXPECT_EQ(other->Health(), 0);
}

// An enemy of the controller kit, as far as a brick sees it.
class TestEnemy : public Component, public IEnemy {
public:
    // Counts Kill alone; the calls from above and below do nothing here and would leave it at 0.
    int kills = 0;
    void Kill() override { ++kills; }
    void KillFromBelow(float) override {}
    void KillFromAbove(HitBox&, Collider&) override {}
};

class MovementBricks : public MovementPlatforms {
protected:
    // A touch made by hand, for calling DoAction without moving the character: UP is a head
    // hitting from below, DOWN is feet on top.
    RaycastCollider Probe(RC_Direction direction) {
        RaycastCollider probe;
        probe.direction = direction;
        return probe;
    }
};

TEST_F(MovementBricks, ABrickBreaksForGoodUnderAHeadHit) {
    auto* brick = Slab<Brick>("Background", 3.0f, -1.0f);
    GameObject* go = brick->gameObject();
    brick->myCollider = go->GetComponent<Collider>();
    brick->myRenderer = go->AddComponent<SpriteRenderer>();
    GameObject* dust = GameObject::Create("Dust");
    brick->particles = dust->AddComponent<SpriteParticles>();
    brick->DoAction(Probe(RC_Direction::DOWN), *controller);
    EXPECT_TRUE(brick->myCollider->enabled()) << "standing on it breaks nothing";

    // Jump into it from below.
    StandOn(3.0f, -3.0f);
    Box("Background", Vector3(3.0f, -3.5f, 0.0f), Vector3(3.0f, 1.0f, 1.0f));
    Step(3);
    input->SetJumpButtonDown(true);
    input->SetJumpButtonHeld(true);
    Step();
    input->SetJumpButtonDown(false);
    Step(15);
    EXPECT_FALSE(brick->myCollider->enabled());
    EXPECT_FALSE(brick->myRenderer->enabled());
    EXPECT_TRUE(brick->particles->isPlaying());
    // 0.8 s, in which the character comes down to the floor at -3 before it jumps again.
    Step(40);
    input->SetJumpButtonDown(true);
    Step();
    input->SetJumpButtonDown(false);
    float highest = Position().y;
    for (int i = 0; i < 30; ++i) {
        Step();
        highest = Mathf::Max(highest, Position().y);
    }
    // With the brick still solid, its underside at -1.1 would stop the head, 0.7 above the origin,
    // and so hold the origin at about -1.8.
    EXPECT_GT(highest, -1.0f) << "nothing stops a second jump now";
}

// The prize starts hidden, without gravity or collision. A head hit shows it and lets gravity act
// at once, but its collider follows later, so it collides with nothing in its first moments.
TEST_F(MovementBricks, AnUnbreakableBrickBouncesAndReleasesWhatItHoldsOnce) {
    auto* brick = Slab<UnBreakableBrick>("Background", 3.0f, -1.0f);
    brick->gameObject()->AddComponent<SpriteRenderer>();
    brick->hitMaterial.name = "hit";
    GameObject* prize;
    {
        BuildScope build;
        prize = GameObject::Create("Prize");
        prize->transform()->SetPosition(Vector3(3.0f, -0.5f, 0.0f));
        prize->AddComponent<SpriteRenderer>()->SetEnabled(false);
        auto* box = prize->AddComponent<BoxCollider>();
        box->SetSize(Vector3(0.3f, 0.3f, 1.0f));
        box->SetEnabled(false);
        prize->AddComponent<Rigidbody>()->SetUseGravity(false);
    }
    brick->spawnGameObject = prize;
    brick->spawnForce = Vector3(0.0f, 4.0f, 0.0f);
    // Kept for an exact comparison: the bounce must end where it began, with no drift.
    Vector3 rest = brick->transform()->position();
    Step();

    brick->DoAction(Probe(RC_Direction::UP), *controller);
    // Stays false for the length of the bounce. Meanwhile another head hit is ignored and a touch
    // from above kills an enemy.
    EXPECT_FALSE(brick->isActive);
    EXPECT_TRUE(brick->hasSpawned);
    EXPECT_EQ(brick->GetComponent<SpriteRenderer>()->sprite.name, "hit");
    EXPECT_TRUE(prize->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(prize->GetComponent<Rigidbody>()->useGravity());
    EXPECT_FALSE(prize->GetComponent<BoxCollider>()->enabled());
    brick->DoAction(Probe(RC_Direction::UP), *controller);  // while it bounces: nothing
    Step();
    EXPECT_GT(brick->transform()->position().y, rest.y);

    // While it bounces, an enemy standing on it dies.
    auto* enemy = character->AddComponent<TestEnemy>();
    // The brick finds the enemy on the character behind the controller it is given, so nothing
    // really has to stand on it.
    brick->DoAction(Probe(RC_Direction::DOWN), *controller);
    EXPECT_EQ(enemy->kills, 1);

    // Long enough for both the bounce and the prize's wait for its collider.
    Step(static_cast<int>(Seconds(0.5f)));
    EXPECT_TRUE(prize->GetComponent<BoxCollider>()->enabled()) << "after spawnActivateTime";
    EXPECT_EQ(brick->transform()->position(), rest) << "back exactly where it was";
    EXPECT_TRUE(brick->isActive);
    brick->DoAction(Probe(RC_Direction::DOWN), *controller);
    EXPECT_EQ(enemy->kills, 1) << "at rest it kills nothing";

    // The prize may already be moving, so the change is compared. No step lies between the two
    // readings and gravity takes no part: the hit adds half of the force of 4, which is 2.
    Vector3 before = prize->GetComponent<Rigidbody>()->velocity();
    brick->DoAction(Probe(RC_Direction::UP), *controller);
    EXPECT_NEAR(prize->GetComponent<Rigidbody>()->velocity().y - before.y, 2.0f, 1e-4f) << "a bobble of half";
}

}  // namespace
}  // namespace lodestar
