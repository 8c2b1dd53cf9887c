/*
 * Takes the player through hits, death and respawn and checks the health value together with what
 * it drives: the controller's stun and climbable layer, the ragdoll, the player's dead flag, the
 * pop-ups and the health bar. Damage and Die are called directly. The tests that need a respawn
 * start the Respawn coroutine on the animator themselves instead of waiting for the ragdoll to
 * rest, and then step the engine to follow its timing. Several tests reuse one player, so flags,
 * health and ragdoll have to be put back between cases.
 */
#include "movement/PlayerModelAnimator.h"
#include "platform/anim/AnimatorRenderer.h"
#include "movement/RespawnPoint.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteParticles.h"
#include "platform/services/Localization.h"
#include "platform/services/ParticlePool.h"
#include "platform/ui/Text.h"
#include "player/PlayerTestWorld.h"
#include "player/SimpleHealthBarUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lodestar {
namespace {

// Height of the floor's top face: the box is one unit tall and its centre lies half a unit lower,
// at -1.5.
constexpr float kFloorY = -1.0f;

// The player's world with a floor to stand on, a respawn pad further along with its effect in the
// particle pool, and a message window for the pop-up queue. The health's scene values are the
// constructor's (die and respawn delays 1 s, death clip 1 s, stun 1 s).
class Health : public PlayerWorld {
protected:
    Health() {
        BuildScope build;
        GameObject* floor = GameObject::Create("Floor");
        floor->layer = LayerMask::NameToLayer("Background");
        floor->transform()->SetPosition(Vector3(0.0f, kFloorY - 0.5f, 0.0f));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 1.0f));
        character->transform()->SetPosition(Vector3(0.0f, kFloorY + 0.25f, 0.0f));
        GameObject::Create("Pool")->AddComponent<ParticlePool>();
        pad = GameObject::Create("RespawnPad")->AddComponent<RespawnPoint>();
        pad->transform()->SetPosition(Vector3(10.0f, kFloorY, 0.0f));
        // Lifts the respawned player to the same 0.25 above the floor that the character starts
        // at. The effect ignores the offset and appears at the pad itself.
        pad->respawnPositionOffset = Vector3(0.0f, 0.25f, 0.0f);
        pad->respawnParticlePrefab = Prefab("RespawnParticle", [] {
            GameObject* effect = GameObject::Create("RespawnParticle");
            effect->AddComponent<SpriteParticles>();
            return effect;
        });
        popUp->popUpWindow = GameObject::Create("PopUpWindow");
        popUp->popUpText = popUp->popUpWindow->AddComponent<Text>();
    }
    PlayerModelAnimator* Animator() const { return character->GetComponentInChildren<PlayerModelAnimator>(); }
    bool Shown() const { return player->characterMesh->enabled(); }
    // Steps whole frames, with a margin so that rounding does not add an extra one.
    void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until - 1e-4f) engine.Step();
    }
    int Count(const std::string& group) { return sounds().Count(group); }

    RespawnPoint* pad = nullptr;
};

// Each row allows or blocks death for one reason, and CanDie must agree with what Die then does.
TEST_F(Health, DieDoesNothingInGodModeWhileDeadOrAtZero) {
    const struct {
        const char* what;
        std::function<void()> set;
        bool dies;
    } cases[] = {
        {"alive", [] {}, true},
        {"god mode", [this] { player->godModeActive = true; }, false},
        {"already dead", [this] { player->playerDead = true; }, false},
        {"at zero", [this] { health->Damage(health->MaxHealth()); player->playerDead = false; }, false},
    };
    Start();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The first row kills the shared player, so flags and health are put back before the row's
        // own condition is applied; the other way round the reset would undo it.
        player->godModeActive = false;
        player->playerDead = false;
        health->Start();
        k.set();
        // The row at zero health gets there through Damage, which stuns. Clearing the timer here
        // means that a stun seen below comes from Die.
        controller->Stun(0.0f);
        const int32_t before = health->Health();
        const bool deadBefore = player->playerDead;
        EXPECT_EQ(health->CanDie(), k.dies);
        health->Die(true);
        EXPECT_EQ(health->Health(), k.dies ? 0 : before);
        // The row that starts out dead stays dead, hence the flag from before the call.
        EXPECT_EQ(player->playerDead, k.dies || deadBefore) << "the hub kills the player once";
        EXPECT_EQ(controller->StunTimer() > 0.0f, k.dies);
        // A ragdoll left on by the row that dies would carry over into the next one.
        if (Animator()->ragdollEnabled()) Animator()->DisableRagdoll();
    }
}

// Health starts at 10 and goes 7, 5, 0. The waits of 0.55 s outlast the 0.5 s of invulnerability,
// so a hit that must count is not swallowed by the one before.
TEST_F(Health, DamageTakesTheSizeOfTheHitStunsAndRespectsInvulnerability) {
    health->invulnerableTime = 0.5f;
    Start();
    health->Damage(-3);
    EXPECT_EQ(health->Health(), 7) << "a negative hit hurts as much";
    EXPECT_FLOAT_EQ(controller->StunTimer(), health->stunTime);
    EXPECT_TRUE(health->IsInvulnerable());
    health->Damage(3);
    EXPECT_EQ(health->Health(), 7) << "invulnerable";
    StepSeconds(0.55f);
    EXPECT_FALSE(health->IsInvulnerable());
    player->godModeActive = true;
    health->Damage(2);
    EXPECT_EQ(health->Health(), 5) << "god mode stops deaths, not hits";
    player->godModeActive = false;
    StepSeconds(0.55f);
    // The size of INT32_MIN is 2147483648, one more than an int32_t can hold, so plain negation
    // would overflow.
    health->Damage(INT32_MIN);
    EXPECT_EQ(health->Health(), 0) << "the most negative hit does not wrap round";
    EXPECT_TRUE(player->playerDead);
    EXPECT_FLOAT_EQ(controller->StunTimer(),
                    health->dieDelay + health->respawnDelay + health->deathAnimationTimeTillRagdoll)
        << "a hit to zero plays the death clip before the ragdoll";
    EXPECT_FALSE(Animator()->ragdollEnabled());
}

// With the scene values the stun is 2 s when the ragdoll starts at once and 3 s when the death
// clip plays first.
TEST_F(Health, TheDeathStunAndTheRagdollFollowTheWayOfDying) {
    for (const bool ragdoll : {true, false}) {
        SCOPED_TRACE(ragdoll);
        Start();
        health->Start();
        player->playerDead = false;
        health->Die(ragdoll);
        EXPECT_FLOAT_EQ(controller->StunTimer(),
                        health->dieDelay + health->respawnDelay + (ragdoll ? 0.0f : health->deathAnimationTimeTillRagdoll));
        EXPECT_EQ(Animator()->ragdollEnabled(), ragdoll);
        EXPECT_EQ(controller->Velocity(), Vector2(0.0f, 0.0f));
        if (ragdoll) Animator()->DisableRagdoll();
    }
}

TEST_F(Health, TheClimbableLayerComesBackWholeEvenAfterASecondHitWhileDead) {
    // With invulnerability on, the second hit could be ignored for that reason and would prove
    // nothing about the saved layer.
    health->invulnerableTime = 0.0f;
    Start();
    const int32_t climbable = controller->climableLayer;
    // A negative layer could not be told from one that is switched off, so the comparisons below
    // need a real one.
    ASSERT_GE(climbable, 0);
    health->Die(true);
    EXPECT_TRUE(controller->climableLayerOff) << "no ladder or rope while dead";
    EXPECT_EQ(health->tmpClimableLayer, climbable);
    // Saving the layer a second time while it is off would overwrite the good value, and the
    // respawn would then bring back the wrong one.
    health->Damage(4);
    health->Die(true);
    EXPECT_EQ(health->tmpClimableLayer, climbable);
    EXPECT_EQ(health->Health(), 0);
    // No frame is stepped after this, so the layer must be back before the coroutine first waits.
    Animator()->StartCoroutine(health->Respawn());
    EXPECT_FALSE(controller->climableLayerOff);
    EXPECT_EQ(controller->climableLayer, climbable);
}

TEST_F(Health, TheRespawnTimelineAndTheFirstDeathMessage) {
    Start();
    // A new mine's welcome.
    while (popUp->popupShowing) popUp->HidePopUp();
    health->Die(true);
    ASSERT_TRUE(Animator()->ragdollEnabled());
    // Starts the Respawn count from zero; it is not cleared again, so the second death brings it
    // to 2.
    sounds().Clear();
    // The ragdoll watch starts the sequence on the animator once the body rests.
    Animator()->StartCoroutine(health->Respawn());
    const float started = Time::time();
    // The coroutine has run up to its first wait: the body is hidden, healed and moved to the pad,
    // but the player still counts as dead until the clone is shown.
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Animator()->ragdollEnabled());
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(character->transform()->position(), pad->transform()->position() + pad->respawnPositionOffset);
    EXPECT_TRUE(player->playerDead);

    // Stops at 0.98 s, just short of the 1 s delay; the next step goes to 1.02 s.
    StepSeconds(health->respawnDelay - 0.02f);
    EXPECT_FALSE(RespawnPoint::respawnParticleInstance) << "the effect comes at the respawn delay";
    StepSeconds(0.04f);
    ASSERT_TRUE(RespawnPoint::respawnParticleInstance);
    EXPECT_EQ(RespawnPoint::respawnParticleInstance->transform()->position(), pad->transform()->position());
    EXPECT_FALSE(Shown());
    while (!Shown() && Time::time() < started + 2.0f) engine.Step();
    // Expected at 1.1 s. The tolerance is one and a half frames at 60 a second, since the change
    // can be seen only on a frame.
    EXPECT_NEAR(Time::time() - started, health->respawnDelay + 0.1f, 1.5f / 60.0f) << "shown 0.1 s after the effect";
    EXPECT_FALSE(player->playerDead);
    EXPECT_EQ(player->playerStats.cloneCount, 1);
    EXPECT_EQ(Count("Respawn"), 1);
    const float shown = Time::time();

    StepSeconds(0.95f);
    EXPECT_FALSE(popUp->popupShowing);
    StepSeconds(0.1f);
    EXPECT_TRUE(popUp->popupShowing) << "a second after the clone appears";
    EXPECT_EQ(popUp->popUpText->text, Localization::Get("Game/FIRST DEATH MESSAGE"));
    EXPECT_NEAR(Time::time() - shown, 1.0f, 0.1f);
    // Left open, this window would make the check after the second death fail.
    popUp->HidePopUp();

    // The second death: no message.
    health->Die(true);
    Animator()->StartCoroutine(health->Respawn());
    // Well past the 2.1 s or so at which the first death's message came. The queue is checked too,
    // in case a message is waiting unseen.
    StepSeconds(4.0f);
    EXPECT_EQ(player->playerStats.cloneCount, 2);
    EXPECT_FALSE(popUp->popupShowing);
    EXPECT_TRUE(popUp->messageQueue.empty());
    EXPECT_EQ(Count("Respawn"), 2);
}

TEST_F(Health, AHitShowsTheHealthBar) {
    GameObject* bar = GameObject::Create("Bar");
    GameObject* fill = GameObject::Create("Fill");
    fill->transform()->SetParent(bar->transform(), false);
    auto* ui = bar->AddComponent<SimpleHealthBarUI>();
    ui->visibleContents = fill;
    ui->healthBar = fill->transform();
    // A whole change takes 0.01 s, less than a frame, so two steps are enough to reach 6 of 10
    // health.
    ui->animationSpeed = 100.0f;
    health->healthBar = ui;
    Start();
    health->Damage(4);
    EXPECT_TRUE(fill->activeSelf());
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.6f);
}

TEST_F(Health, OtherZeroHealthActions) {
    health->zeroHealthAction = ZeroHealthAction::SEND_MESSAGE_DIED;
    int died = 0;
    health->ReceiveMessage("Died", [&died](std::optional<float>) { ++died; });
    Start();
    // Asks for the ragdoll, yet this action sends the message once and leaves both the dead flag
    // and the ragdoll alone.
    health->Die(true);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(player->playerDead) << "only the message";
    EXPECT_FALSE(Animator()->ragdollEnabled());
}

}  // namespace
}  // namespace lodestar
