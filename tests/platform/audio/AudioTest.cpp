/*
 * Checks the game's sounds first as data, by reading the groups and their samples directly, and
 * then as behaviour, by playing them through the sound manager. The behaviour tests need a
 * PresentationTestEngine alive before they ask for the manager's instance, and they read what
 * reached the output from the record behind sounds(). Delays and clip ends are seen by running
 * engine frames between the checks.
 */
#include "platform/audio/SoundGroups.h"
#include "platform/core/Log.h"
#include "platform/render/PresentationTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lodestar {
namespace {

TEST(AudioGroups, EveryGroupTheGamePlaysHasAShortDistinctClip) {
    // The groups the game's screens and mine objects play by name.
    const char* wanted[] = {"PopUp", "Negative", "Build", "Pickaxe", "StoreBuy", "StoreSell", "O2Refill", "FuelRefill",
                            "Teleport", "TeleportOpen", "PickupOre", "Ding", "Unlock", "Reward", "Respawn", "PartyHorn",
                            "FallDeath", "StoneDeath", "SuicideDeath", "RockfallStart", "MiningLaserHit", "MiningLaserFire",
                            "BigMiningLaserFire", "BigMiningLaserCharge", "Jetpack", "HeartBeat", "Footsteps",
                            "ElevatorMovement", "ElevatorEnd", "ElevatorMusic", "Radar", "ItemBreak", "EnergyDrinkUse",
                            "Dynamite", "Countdown"};
    for (const char* name : wanted) EXPECT_NE(SoundGroups::Find(name), nullptr) << name;
    std::set<std::vector<float>> clips;
    for (const SoundGroup& g : SoundGroups::All()) {
        ASSERT_FALSE(g.clip.samples.empty()) << g.name;
        EXPECT_LE(g.clip.duration(), 2.5f) << g.name;
        float peak = 0;
        // The peak is the largest sample by absolute value, so a swing to -0.7 counts as 0.7. It
        // must end up above 0.5 and no higher than 0.81.
        for (float s : g.clip.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 0.81f) << g.name;
        EXPECT_GT(peak, 0.5f) << g.name;
        // Insert reports false when an equal sample vector is already in the set, so only an exact
        // copy counts as a duplicate.
        EXPECT_TRUE(clips.insert(g.clip.samples).second) << g.name << " sounds like another group";
    }
}

TEST(AudioManager, PlaysRecordsDelaysLoopsAndStops) {
    PresentationTestEngine world;
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(world.engine.Get<GlobalMute>(), sound);
    SoundHandle pop = sound->PlaySound("PopUp");
    EXPECT_TRUE(pop.isPlaying());
    ASSERT_EQ(world.sounds().groups(), (std::vector<std::string>{"PopUp"}));
    EXPECT_FLOAT_EQ(world.sounds().played[0].volume, SoundGroups::Find("PopUp")->volume);
    // A delayed sound counts as playing at once and starts after its delay.
    SoundHandle boom = sound->PlaySound("Dynamite", 0.1f);
    EXPECT_TRUE(boom.isPlaying());
    // Three frames leave the 0.1 s delay still running; by the eighth it has passed and the clip
    // has started once.
    world.engine.RunFrames(3);
    EXPECT_EQ(world.sounds().Count("Dynamite"), 0);
    world.engine.RunFrames(5);
    EXPECT_EQ(world.sounds().Count("Dynamite"), 1);
    EXPECT_FALSE(pop.isPlaying());  // a tenth of a second long, long over
    SoundHandle music = sound->PlayLoop("ElevatorMusic", 0.5f);
    world.engine.RunFrames(600);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    world.engine.Step();
    // The loop is the one stop on record: the one-shots that ran out by themselves do not count as
    // stopped.
    EXPECT_EQ(world.sounds().stopped.size(), 1u);
}

TEST(AudioManager, MuteSilencesAndUnknownGroupsWarnOnce) {
    PresentationTestEngine world;
    SoundManager* sound = SoundManager::Instance();
    GlobalMute* mute = world.engine.Get<GlobalMute>();
    mute->SetGlobalMute(true);
    EXPECT_TRUE(sound->globalMute());
    // Under mute the returned handle converts to false and nothing is recorded as played.
    EXPECT_FALSE(sound->PlaySound("Negative"));
    EXPECT_TRUE(world.sounds().played.empty());
    EXPECT_EQ(world.sounds().masterVolume, 0.0f);
    mute->SetGlobalMute(false);
    EXPECT_TRUE(sound->PlaySound("Negative").isPlaying());
    LogCapture log;
    EXPECT_FALSE(sound->PlaySound("Kazoo"));
    // The second miss fails in the same way but adds no second warning.
    EXPECT_FALSE(sound->PlaySound("Kazoo"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace lodestar
