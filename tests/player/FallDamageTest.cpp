/*
 * Checks how the end of a fall is judged by the speed reached during it, and what follows: death,
 * a stun, a hit message, lost health or nothing. A case raises the falling state, lets some frames
 * pass at a set velocity so that the component can record it, and then raises the state that ends
 * the fall. Downward speeds are negative, so a faster fall is a smaller number. Further cases
 * cover what takes the harm away: a parachute, an energy drink, god mode or being dead already.
 */
#include "platform/core/Log.h"
#include "player/FallDamage.h"
#include "player/PlayerTestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lodestar {
namespace {

// The fall-damage component on the player's character with the level's kill action. The controller
// is frozen, so each case sets the states and the fall speed itself: the state event goes to the
// component as the controller would raise it, and the velocity is what the component reads each frame.
class Falls : public PlayerWorld {
protected:
    Falls() {
        // Added before Start() runs, so the component goes through start-up together with the
        // character.
        fall = character->AddComponent<FallDamage>();
        fall->fallDamageAction = FallDamageAction::SEND_MESSAGE_DIE;
    }
    void SetUp() override {
        Start();
        controller->controllerActive = false;
    }
    // Remembers the last state, so that each event carries the true previous one, as the receivers
    // expect. The first is raised from IDLE.
    void State(CharacterState state) {
        controller->CharacterAnimationEvent.Raise(state, previous_);
        previous_ = state;
    }
    // Falling for a few frames at the speed, then the state that ends the fall.
    void FallAt(float speed, CharacterState end = CharacterState::IDLE) {
        State(CharacterState::FALLING);
        controller->SetVelocity(Vector2(0.0f, speed));
        for (int frame = 0; frame < 5; ++frame) engine.Step();
        // The velocity is zero before the landing is raised, as on real ground. The outcome must
        // therefore rest on the speed recorded while falling.
        controller->SetVelocity(Vector2(0.0f, 0.0f));
        State(end);
        engine.Step();
    }
    int Parachutes() const { return inventory->Row(InventoryItem_Enum::Parachute).num; }

    FallDamage* fall = nullptr;

private:
    CharacterState previous_ = CharacterState::IDLE;
};

TEST_F(Falls, TheThresholdIsTheTerminalVelocityAndADeadlyLandingKillsOnce) {
    EXPECT_EQ(fall->minSpeedForAction, controller->movement.terminalVelocity);
    const float terminal = controller->movement.terminalVelocity;
    // The terminal velocity is negative, so terminal + 0.01f is slightly slower. The threshold
    // itself is already deadly. Ladders and holds count as landings, while a jump or the jetpack
    // breaks the fall off in the air.
    const struct {
        const char* what;
        float speed;
        CharacterState end;
        bool kills;
    } cases[] = {
        {"just short of the terminal velocity", terminal + 0.01f, CharacterState::IDLE, false},
        {"at the terminal velocity", terminal, CharacterState::IDLE, true},
        {"onto a ladder", terminal, CharacterState::CLIMBING, true},
        {"into a hold", terminal, CharacterState::HOLDING, true},
        {"walking on", terminal, CharacterState::WALKING, true},
        {"jumping out of it", terminal, CharacterState::JUMPING, false},
        {"the jetpack", terminal, CharacterState::JETPACK, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A deadly case leaves the character dead, so health, the dead flag and the counters start
        // afresh each time.
        health->Start();
        player->playerDead = false;
        player->playerStats.totalFallDeaths = 0;
        sounds().Clear();
        LogCapture log;
        FallAt(k.speed, k.end);
        if (k.end == CharacterState::JUMPING || k.end == CharacterState::JETPACK) {
            // The fall was dropped: the next landing is harmless.
            State(CharacterState::IDLE);
            engine.Step();
        }
        EXPECT_EQ(player->playerStats.totalFallDeaths, k.kills ? 1 : 0);
        EXPECT_EQ(sounds().Count("FallDeath"), k.kills ? 1 : 0);
        EXPECT_EQ(log.Contains("Player killed by falling!"), k.kills);
        EXPECT_EQ(health->Health(), k.kills ? 0 : health->MaxHealth());
        EXPECT_FALSE(fall->isFalling());
        // The recorded speed has to return to zero however the fall ended, or the next short drop
        // would be judged by the old one.
        EXPECT_EQ(fall->fallSpeed, 0.0f);
    }
}

TEST_F(Falls, ADeadPlayerIsNotKilledAgainAndGodModeCountsButLives) {
    const float terminal = controller->movement.terminalVelocity;
    player->playerDead = true;
    LogCapture log;
    FallAt(terminal);
    EXPECT_EQ(player->playerStats.totalFallDeaths, 0);
    // The same capture goes on through the god mode fall, so this must be checked first; the line
    // found later then belongs to that second fall.
    EXPECT_FALSE(log.Contains("Player killed by falling!"));

    player->playerDead = false;
    player->godModeActive = true;
    FallAt(terminal);
    EXPECT_EQ(player->playerStats.totalFallDeaths, 1);
    EXPECT_EQ(sounds().Count("FallDeath"), 1);
    EXPECT_TRUE(log.Contains("Player killed by falling!"));
    // In god mode the fall still adds to the statistics, plays its sound and writes its line; only
    // the loss of health is held back.
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_FALSE(player->playerDead);
}

TEST_F(Falls, ACarriedParachuteOpensOnceAndTheLandingIsSafe) {
    const float terminal = controller->movement.terminalVelocity;
    // Two are carried, so that the one left at the end shows that a single fall spends no more
    // than one.
    inventory->Row(InventoryItem_Enum::Parachute).num = 2;
    State(CharacterState::FALLING);
    // Five frames at half the terminal velocity must not open it; one frame at the full speed then
    // does.
    controller->SetVelocity(Vector2(0.0f, terminal * 0.5f));
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    EXPECT_FALSE(controller->IsParachuteDeployed()) << "not fast enough yet";
    controller->SetVelocity(Vector2(0.0f, terminal));
    engine.Step();
    EXPECT_EQ(Parachutes(), 1) << "one spent";
    EXPECT_EQ(fall->fallSpeed, 0.0f) << "the fall starts over under the canopy";
    EXPECT_EQ(player->playerStats.parachuteUsed, 1);
    EXPECT_TRUE(controller->IsParachuteDeployed());
    // Under the canopy the fall is slow again.
    controller->SetVelocity(Vector2(0.0f, -3.0f));
    State(CharacterState::FALLING_PARACHUTE);
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    State(CharacterState::IDLE);
    engine.Step();
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(player->playerStats.totalFallDeaths, 0);
    engine.Step();
    EXPECT_FALSE(controller->IsParachuteDeployed()) << "closed the frame after the fall";
    EXPECT_EQ(Parachutes(), 1);
}

TEST_F(Falls, WithoutAParachuteEveryFrameAtFullSpeedTriesAgain) {
    LogCapture log;
    State(CharacterState::FALLING);
    controller->SetVelocity(Vector2(0.0f, controller->movement.terminalVelocity));
    for (int frame = 0; frame < 4; ++frame) engine.Step();
    int tries = 0;
    // Searching backwards from position 0 tests for a prefix, so the rest of the line may say
    // anything. Four frames must give four such lines: a failed attempt is not remembered.
    for (const std::string& line : log.Lines(LogLevel::Info)) tries += line.rfind("Cannot Use: Parachute", 0) == 0 ? 1 : 0;
    EXPECT_EQ(tries, 4);
    EXPECT_FALSE(controller->IsParachuteDeployed());
}

TEST_F(Falls, AnEnergyDrinkMakesEveryLandingHarmless) {
    inventory->EnergyDrinkActive = true;
    // Twice the terminal velocity is far beyond the deadly limit, so the full health below is the
    // drink's doing.
    FallAt(controller->movement.terminalVelocity * 2.0f);
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(player->playerStats.totalFallDeaths, 0);
}

TEST_F(Falls, TheOtherActionsStunHitOrHurt) {
    const float terminal = controller->movement.terminalVelocity;
    fall->fallDamageAction = FallDamageAction::STUN;
    fall->stunTime = 0.7f;
    FallAt(terminal);
    EXPECT_NEAR(controller->StunTimer(), 0.7f, 1e-5f) << "the frozen controller keeps the whole stun";
    EXPECT_EQ(health->Health(), health->MaxHealth());

    fall->fallDamageAction = FallDamageAction::SEND_MESSAGE_HIT;
    // Stays empty if no message arrives, which tells a missing hit apart from a hit at speed 0.
    // The speed is passed on with its sign, one unit beyond the terminal velocity.
    std::optional<float> hit;
    fall->ReceiveMessage("Hit", [&hit](std::optional<float> speed) { hit = speed; });
    FallAt(terminal - 1.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(*hit, terminal - 1.0f);

    fall->fallDamageAction = FallDamageAction::SIMPLE_HEALTH_DAMAGE;
    health->fallDamageAmount = 0.5f;
    // 13 units at 0.5 each make 6.5, and the fraction is dropped: 6 points lost.
    FallAt(-13.0f);
    EXPECT_EQ(health->Health(), health->MaxHealth() - 6) << "0.5 a unit of speed, truncated";
    // With the constant switch on, speed no longer matters: 2.9 is cut to 2, although the fall is
    // faster than the one before. Together with the earlier 6 that makes 8.
    health->fallDamageIsConstant = true;
    health->fallDamageAmount = 2.9f;
    // Without this, the time of invulnerability after the previous blow could swallow the second
    // one.
    health->invulnerableTime = 0.0f;
    FallAt(-20.0f);
    EXPECT_EQ(health->Health(), health->MaxHealth() - 8) << "a constant 2";
}

}  // namespace
}  // namespace lodestar
