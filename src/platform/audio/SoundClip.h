#pragma once

#include <vector>

namespace lodestar {

// A mono sound in memory, samples -1..1.
struct SoundClip {
    std::vector<float> samples;
    int sampleRate = 22050;
    bool loop = false;

    float duration() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace lodestar
