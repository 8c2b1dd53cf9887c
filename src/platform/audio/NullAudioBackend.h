#pragma once

#include "platform/audio/AudioBackend.h"

#include <vector>

namespace lodestar {

// Plays nothing and keeps a list of what was started and stopped, for tests.
class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        int voice;
        std::string group;
        float volume, pitch;
        bool loop;
        long frame;
    };

    void Start(int voice, const std::string& group, const SoundClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override { stopped.push_back(voice); }
    void SetMasterVolume(float volume) override { masterVolume = volume; }

    // The groups started so far, in order.
    std::vector<std::string> groups() const;
    int Count(const std::string& group) const;
    void Clear() {
        played.clear();
        stopped.clear();
    }

    std::vector<Played> played;
    std::vector<int> stopped;
    float masterVolume = 1.0f;
};

}  // namespace lodestar
