#pragma once

#include "platform/audio/SoundClip.h"

#include <vector>

namespace lodestar {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One layer of a synthesised sound: a tone (or filtered noise) gliding from freq0 to freq1, shaped by
// a quick attack and a decay to silence over its length.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.0f, length = 0.1f;  // seconds
    float freq0 = 440.0f, freq1 = 440.0f;  // Hz; for noise, the low-pass cutoff
    float volume = 1.0f;
    float attack = 0.005f;  // seconds
    // How fast it fades: 0 holds full volume to the end, larger values fade sooner.
    float decay = 3.0f;
    float vibratoHz = 0.0f, vibratoDepth = 0.0f;  // depth as a share of the frequency
    float tremoloHz = 0.0f;
};

// Renders the layers of a sound into a clip, normalised so its loudest sample is `peak`. Looping clips
// hold every layer at full volume at the seam so they repeat without a click.
class SoundSynth {
public:
    static SoundClip Render(const std::vector<Tone>& tones, bool loop, float peak = 0.8f, int sampleRate = 22050);
};

}  // namespace lodestar
