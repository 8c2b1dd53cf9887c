#pragma once

#include "platform/audio/SoundClip.h"

#include <string>

namespace lodestar {

// Where sounds are heard. Voices are numbered by the SoundManager.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(int voice, const std::string& group, const SoundClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace lodestar
