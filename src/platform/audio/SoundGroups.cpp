/*
 * Defines the game's sounds in code, as lists of tones that SoundSynth renders into clips. The
 * small helpers build and adjust Tone values, and Group wraps the rendered result with its name,
 * volume and loop flag. The first call to All renders the whole table and later calls share it, so
 * the cost of rendering is paid once, at first use. Find searches that same table by name.
 */
#include "platform/audio/SoundGroups.h"

#include "platform/audio/SoundSynth.h"

namespace lodestar {

namespace {
// The loop flag goes both to the renderer and onto the group, so the clip is rendered for the way
// the group is marked to play.
SoundGroup Group(std::string name, float volume, std::vector<Tone> tones, bool loop = false) {
    SoundGroup g;
    g.name = std::move(name);
    g.volume = volume;
    g.loop = loop;
    g.clip = SoundSynth::Render(tones, loop);
    return g;
}

// Start and length are in seconds. Most entries leave out the last arguments and so get volume 1
// and decay 3; to set a decay, the volume has to be written too.
Tone T(Wave w, float start, float length, float f0, float f1, float volume = 1.0f, float decay = 3.0f) {
    Tone t;
    t.wave = w;
    t.start = start;
    t.length = length;
    t.freq0 = f0;
    t.freq1 = f1;
    t.volume = volume;
    t.decay = decay;
    return t;
}

// Takes and returns the tone by value, so it can wrap a T call inside a tone list and leave the
// tone's other settings as they were.
Tone Vib(Tone t, float hz, float depth) {
    t.vibratoHz = hz;
    t.vibratoDepth = depth;
    return t;
}

Tone Trem(Tone t, float hz) {
    t.tremoloHz = hz;
    return t;
}

// Tones in one list may overlap or follow one another, depending only on their start times. Names
// must be unique, since Find stops at the first match, and they must match what callers ask for
// exactly, including case.
std::vector<SoundGroup> Build() {
    using W = Wave;
    std::vector<SoundGroup> g;
    // Interface.
    g.push_back(Group("PopUp", 0.5f, {T(W::Sine, 0, 0.09f, 620, 940), T(W::Sine, 0.01f, 0.08f, 1240, 1880, 0.3f)}));
    // The first tone ends at 0.1 and the second starts at 0.11, leaving a short gap between the
    // two.
    g.push_back(Group("Negative", 0.45f, {T(W::Square, 0, 0.1f, 330, 320, 0.7f, 1.5f), T(W::Square, 0.11f, 0.14f, 247, 240, 0.7f, 2.0f)}));
    // Each tone starts as the one before ends: 0 to 0.08, 0.08 to 0.16, then 0.16 to 0.41. The
    // last one is doubled by a quieter sine at twice its frequency.
    g.push_back(Group("Unlock", 0.5f, {T(W::Triangle, 0, 0.08f, 523, 523), T(W::Triangle, 0.08f, 0.08f, 659, 659),
                                       T(W::Triangle, 0.16f, 0.25f, 784, 784), T(W::Sine, 0.16f, 0.25f, 1568, 1568, 0.25f)}));
    g.push_back(Group("Reward", 0.5f, {T(W::Square, 0, 0.08f, 523, 523, 0.6f), T(W::Square, 0.08f, 0.08f, 659, 659, 0.6f),
                                       T(W::Square, 0.16f, 0.08f, 784, 784, 0.6f), T(W::Square, 0.24f, 0.3f, 1047, 1047, 0.6f),
                                       T(W::Sine, 0.24f, 0.3f, 2093, 2637, 0.3f)}));
    g.push_back(Group("StoreBuy", 0.5f, {T(W::Square, 0, 0.07f, 988, 988, 0.6f, 1.0f), T(W::Square, 0.07f, 0.2f, 1319, 1319, 0.6f)}));
    g.push_back(Group("StoreSell", 0.5f, {T(W::Triangle, 0, 0.06f, 1319, 1319), T(W::Triangle, 0.06f, 0.06f, 1568, 1568),
                                          T(W::Triangle, 0.12f, 0.22f, 2093, 2093), T(W::Noise, 0, 0.12f, 6000, 6000, 0.25f, 6.0f)}));
    g.push_back(Group("Ding", 0.45f, {T(W::Sine, 0, 0.35f, 1760, 1760, 1.0f, 4.0f), T(W::Sine, 0, 0.2f, 3520, 3520, 0.25f, 6.0f)}));
    g.push_back(Group("Countdown", 0.45f, {T(W::Square, 0, 0.09f, 880, 880, 0.7f, 1.0f)}));
    // Digging and building.
    g.push_back(Group("Pickaxe", 0.55f, {T(W::Triangle, 0, 0.05f, 1800, 1400), T(W::Sine, 0, 0.1f, 2600, 2500, 0.4f, 5.0f),
                                         T(W::Noise, 0, 0.03f, 3000, 3000, 0.6f, 6.0f)}));
    g.push_back(Group("Build", 0.55f, {T(W::Sine, 0, 0.14f, 150, 60), T(W::Noise, 0, 0.06f, 900, 900, 0.6f, 5.0f),
                                       T(W::Triangle, 0.02f, 0.03f, 1200, 1000, 0.3f)}));
    g.push_back(Group("ItemBreak", 0.5f, {T(W::Noise, 0, 0.1f, 5000, 5000, 0.7f, 5.0f), T(W::Triangle, 0, 0.09f, 800, 300)}));
    g.push_back(Group("PickupOre", 0.45f, {T(W::Sine, 0, 0.07f, 1400, 2000), T(W::Sine, 0.05f, 0.1f, 2100, 2800, 0.6f)}));
    g.push_back(Group("PartyHorn", 0.5f, {Vib(T(W::Saw, 0, 0.5f, 440, 480, 0.8f, 1.0f), 9, 0.02f), T(W::Noise, 0, 0.05f, 2500, 2500, 0.4f, 6.0f)}));
    g.push_back(Group("RockfallStart", 0.55f, {Trem(T(W::Noise, 0, 0.8f, 220, 180, 1.0f, 1.5f), 11), T(W::Sine, 0, 0.5f, 70, 55, 0.5f)}));
    g.push_back(Group("Dynamite", 0.7f, {T(W::Noise, 0, 1.1f, 900, 120, 1.0f, 4.0f), T(W::Sine, 0, 0.6f, 90, 30, 0.9f, 3.0f)}));
    // The second tone repeats the first at about a third of its volume, starting at 0.22 while the
    // first still runs until 0.4, so it comes across as an echo.
    g.push_back(Group("Radar", 0.45f, {T(W::Sine, 0, 0.4f, 1200, 1180, 1.0f, 5.0f), T(W::Sine, 0.22f, 0.35f, 1200, 1180, 0.35f, 5.0f)}));
    // Stations and machines.
    g.push_back(Group("O2Refill", 0.45f, {Vib(T(W::Sine, 0, 0.6f, 300, 520, 0.6f, 1.0f), 6, 0.02f), T(W::Noise, 0, 0.6f, 2500, 4000, 0.5f, 1.5f)}));
    g.push_back(Group("FuelRefill", 0.45f, {Vib(T(W::Sine, 0, 0.6f, 200, 280, 0.8f, 1.0f), 12, 0.08f), T(W::Noise, 0, 0.5f, 600, 600, 0.3f, 2.0f)}));
    g.push_back(Group("Teleport", 0.5f, {Vib(T(W::Sine, 0, 0.45f, 300, 1500, 0.8f, 1.5f), 18, 0.03f), T(W::Triangle, 0, 0.45f, 600, 3000, 0.3f, 1.5f)}));
    // Sweeps down from 1500 to 400, where Teleport sweeps up from 300 to 1500; both use the same
    // vibrato.
    g.push_back(Group("TeleportOpen", 0.5f, {Vib(T(W::Sine, 0, 0.35f, 1500, 400, 0.8f, 1.5f), 18, 0.03f)}));
    g.push_back(Group("ElevatorEnd", 0.45f, {T(W::Sine, 0, 0.45f, 880, 880, 0.8f, 3.0f), T(W::Sine, 0.12f, 0.45f, 1320, 1320, 0.6f, 3.0f)}));
    // Both tones of this loop span the same full second and pass decay 0 in place of the default
    // 3, so neither part stops before the other.
    g.push_back(Group("ElevatorMovement", 0.3f, {Vib(T(W::Triangle, 0, 1.0f, 110, 110, 0.7f, 0.0f), 2, 0.01f), T(W::Sine, 0, 1.0f, 220, 220, 0.3f, 0.0f)}, true));
    {
        // A small lift tune: eight notes over a walking bass, two seconds a round.
        std::vector<Tone> tune;
        const float notes[8] = {659, 784, 880, 784, 659, 587, 523, 587};
        const float bass[4] = {131, 165, 147, 110};
        // Each note fills 0.24 of its 0.25 slot, which separates repeated pitches. The last starts
        // at 1.75 and ends at 1.99.
        for (int i = 0; i < 8; ++i) tune.push_back(T(W::Triangle, i * 0.25f, 0.24f, notes[i], notes[i], 0.6f, 2.5f));
        // One bass note lasts as long as two melody notes, so four of them cover the same two
        // seconds; the last ends at 1.98. Changing the tempo means changing the spacing and length
        // in both loops together.
        for (int i = 0; i < 4; ++i) tune.push_back(T(W::Sine, i * 0.5f, 0.48f, bass[i], bass[i], 0.5f, 1.5f));
        g.push_back(Group("ElevatorMusic", 0.3f, tune, true));
    }
    // The player.
    g.push_back(Group("Footsteps", 0.3f, {T(W::Noise, 0, 0.05f, 900, 900, 0.8f, 5.0f), T(W::Sine, 0, 0.05f, 150, 90, 0.6f)}));
    // Only the first noise layer gets the tremolo; the lower one stays steady under it. As in the
    // elevator's loop, both have equal lengths and decay 0.
    g.push_back(Group("Jetpack", 0.35f, {Trem(T(W::Noise, 0, 0.8f, 1400, 1400, 1.0f, 0.0f), 17), T(W::Noise, 0, 0.8f, 300, 300, 0.6f, 0.0f)}, true));
    // Two beats, the second starting at 0.22, slightly lower and quieter but a little longer than
    // the first.
    g.push_back(Group("HeartBeat", 0.6f, {T(W::Sine, 0, 0.1f, 75, 45), T(W::Sine, 0.22f, 0.12f, 70, 42, 0.8f)}));
    g.push_back(Group("EnergyDrinkUse", 0.5f, {T(W::Sine, 0, 0.12f, 320, 200), T(W::Sine, 0.15f, 0.12f, 320, 200),
                                               T(W::Noise, 0.25f, 0.4f, 7000, 7000, 0.35f, 2.0f)}));
    g.push_back(Group("Respawn", 0.5f, {Vib(T(W::Triangle, 0, 0.55f, 400, 1200, 0.8f, 1.0f), 10, 0.02f), T(W::Noise, 0, 0.5f, 5000, 5000, 0.15f, 2.0f)}));
    g.push_back(Group("FallDeath", 0.6f, {T(W::Sine, 0, 0.3f, 120, 40), T(W::Noise, 0, 0.2f, 500, 500, 0.7f, 4.0f)}));
    g.push_back(Group("StoneDeath", 0.6f, {T(W::Noise, 0, 0.3f, 1500, 400, 1.0f, 4.0f), T(W::Sine, 0, 0.25f, 90, 50)}));
    g.push_back(Group("SuicideDeath", 0.5f, {T(W::Triangle, 0, 0.65f, 440, 110, 0.8f, 1.5f), T(W::Sine, 0, 0.65f, 220, 55, 0.3f, 1.5f)}));
    // The mining laser.
    g.push_back(Group("MiningLaserFire", 0.45f, {T(W::Square, 0, 0.13f, 1600, 400, 0.7f, 2.0f)}));
    g.push_back(Group("MiningLaserHit", 0.45f, {T(W::Noise, 0, 0.08f, 4000, 4000, 0.6f, 5.0f), T(W::Sine, 0, 0.1f, 900, 300)}));
    g.push_back(Group("BigMiningLaserFire", 0.6f, {T(W::Saw, 0, 0.35f, 900, 120, 0.8f, 2.0f), T(W::Noise, 0, 0.2f, 2000, 500, 0.5f, 3.0f),
                                                   T(W::Sine, 0, 0.4f, 120, 50, 0.7f, 2.0f)}));
    // A single two-second rise from 200 to 1200, with decay 0.3 in place of the default 3.
    g.push_back(Group("BigMiningLaserCharge", 0.4f, {Vib(T(W::Triangle, 0, 2.0f, 200, 1200, 0.8f, 0.3f), 8, 0.03f)}));
    return g;
}
}  // namespace

const std::vector<SoundGroup>& SoundGroups::All() {
    // Built on first use, and only once even if several threads arrive together. The vector is
    // const and lives until the program exits, so pointers to its groups and their clips stay
    // valid, as a playing voice that keeps a clip's address needs.
    static const std::vector<SoundGroup> groups = Build();
    return groups;
}

// Walks the table from the start on each call, so a caller that plays a sound often can keep the
// pointer instead. An unknown name gives null, which callers must check for.
const SoundGroup* SoundGroups::Find(std::string_view name) {
    for (const SoundGroup& g : All())
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace lodestar
