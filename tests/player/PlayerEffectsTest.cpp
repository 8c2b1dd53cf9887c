#include "player/EnergyDrinkEffect.h"
#include "player/JetpackParticle.h"
#include "player/PlayerTestWorld.h"

#include "movement/CharacterState.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteParticles.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lodestar {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The jetpack's flame the character is built with: a looping stream of fire with a child stream of
// sparks.
class JetpackFlame : public PlayerWorld {
protected:
    JetpackFlame() {
        jetpack = character->GetComponentInChildren<JetpackParticle>();
        fire = jetpack->GetComponent<SpriteParticles>();
        sparks = jetpack->transform()->GetChild(0)->GetComponent<SpriteParticles>();
    }

    // One frame in which the controller ends in `state`; the flame answers in the frame after, and the
    // sound manager stops a voice at the start of the frame after that.
    void Frame(CharacterState state) {
        controller->ForceSetCharacterState(state);
        engine.Step();
    }
    int Started() const { return sounds_().Count("Jetpack"); }
    size_t Stopped() const { return sounds_().stopped.size(); }
    const NullAudioBackend& sounds_() const { return static_cast<const NullAudioBackend&>(sound->backend()); }

    SpriteParticles* fire = nullptr;
    SpriteParticles* sparks = nullptr;
    JetpackParticle* jetpack = nullptr;
};

TEST_F(JetpackFlame, FollowsTheJetpackStateWhileFuelLastsAndTheMinerLives) {
    Start();
    EXPECT_FALSE(jetpack->playing);
    engine.RunFrames(3);
    EXPECT_EQ(fire->particleCount() + sparks->particleCount(), 0) << "stopped at start, children too";

    // {state, fuel left, dead} -> flame on, loops started and stopped so far.
    const struct {
        const char* what;
        CharacterState state;
        float fuel;
        bool dead;
        bool on;
        int started;
        size_t stopped;
    } rows[] = {
        {"idle, off", CharacterState::IDLE, 50.0f, false, false, 0, 0},
        {"flying: on with its roar", CharacterState::JETPACK, 50.0f, false, true, 1, 0},
        {"still flying: nothing new", CharacterState::JETPACK, 50.0f, false, true, 1, 0},
        {"landed: off, roar stopped", CharacterState::WALKING, 50.0f, false, false, 1, 1},
        {"flying again", CharacterState::JETPACK, 50.0f, false, true, 2, 1},
        {"tank dry in flight: off at once", CharacterState::JETPACK, 0.0f, false, false, 2, 2},
        {"dry, still flying: stays off", CharacterState::JETPACK, 0.0f, false, false, 2, 2},
        {"refilled", CharacterState::JETPACK, 50.0f, false, true, 3, 2},
        {"dead in flight: off", CharacterState::JETPACK, 50.0f, true, false, 3, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fuel->fuelRemaining = row.fuel;
        player->playerDead = row.dead;
        for (int i = 0; i < 3; ++i) Frame(row.state);
        EXPECT_EQ(jetpack->playing, row.on);
        EXPECT_EQ(jetpack->jetpackSound.isPlaying(), row.on);
        EXPECT_EQ(Started(), row.started);
        EXPECT_EQ(Stopped(), row.stopped);
    }
    // Off: the streams stop emitting and what they threw out dies away.
    engine.RunFrames(20);
    EXPECT_EQ(fire->particleCount() + sparks->particleCount(), 0);
}

TEST_F(JetpackFlame, BothStreamsBurnWhileOnAndTheRoarEndsWithTheFlameObject) {
    Start();
    fuel->fuelRemaining = 50.0f;
    for (int i = 0; i < 10; ++i) Frame(CharacterState::JETPACK);
    EXPECT_GT(fire->particleCount(), 0);
    EXPECT_GT(sparks->particleCount(), 0);
    EXPECT_EQ(Started(), 1);
    // Destroyed while it roars: the loop stops with it.
    Object::Destroy(jetpack->gameObject());
    engine.RunFrames(2);
    EXPECT_EQ(Stopped(), 1u);
}

// The drink's two overlays and the heartbeat, sampled every frame of a stepped clock.
class DrinkPulse : public PlayerWorld {
protected:
    DrinkPulse() {
        BuildScope build;
        effect = GameObject::Create("EnergyDrinkEffect")->AddComponent<EnergyDrinkEffect>();
        for (auto* overlay : {&effect->bloodshotOverlay, &effect->bloodshotOverlay2}) {
            *overlay = GameObject::Create("Bloodshot")->AddComponent<Image>();
            (*overlay)->color.a = 1.0f;
        }
    }
    float Alpha() const { return effect->bloodshotOverlay->color.a; }
    float Alpha2() const { return effect->bloodshotOverlay2->color.a; }

    EnergyDrinkEffect* effect = nullptr;
};

TEST_F(DrinkPulse, BeatsEveryPulseAndASecondHalfAfterTheDrinkThenFadesWhenItEnds) {
    Start();
    EXPECT_EQ(Alpha(), 0.0f) << "clear at start";
    Forget();
    const float t0 = Time::time();
    effect->StartPulse();
    EXPECT_TRUE(effect->pulseRoutine.isRunning());
    std::vector<float> beats;
    size_t seen = 0;
    // The expected alpha at t seconds after the drink: half a pulse clear, then up over one pulse and
    // down over the next, again and again.
    auto expected = [](float t) {
        if (t < 0.3f) return 0.0f;
        const float phase = std::fmod(t - 0.3f, 1.2f);
        return phase < 0.6f ? phase / 0.6f : 1.0f - (phase - 0.6f) / 0.6f;
    };
    while (Time::time() < t0 + 3.0f) {
        engine.Step();
        const float t = Time::time() - t0;
        for (; seen < sounds().played.size(); ++seen)
            if (sounds().played[seen].group == "HeartBeat") beats.push_back(t);
        ASSERT_NEAR(Alpha(), expected(t), 2.5f * kFrame / 0.6f) << "at " << t;
        ASSERT_EQ(Alpha(), Alpha2());
    }
    ASSERT_EQ(beats.size(), 3u);
    for (size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i], 0.3f + 1.2f * static_cast<float>(i), 1.5f * kFrame);

    // The drink wears off on a rise: back to clear over one pulse, with no beat more.
    const float high = Alpha();
    ASSERT_GT(high, 0.5f);
    const float t1 = Time::time();
    effect->StopPulse();
    EXPECT_FALSE(effect->pulseRoutine.isRunning());
    while (Time::time() < t1 + 1.5f) {
        engine.Step();
        const float t = Time::time() - t1;
        ASSERT_NEAR(Alpha(), std::max(0.0f, high * (1.0f - t / 0.6f)), 2.5f * kFrame / 0.6f) << "at " << t;
    }
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(sounds().Count("HeartBeat"), 3);
}

}  // namespace
}  // namespace lodestar
