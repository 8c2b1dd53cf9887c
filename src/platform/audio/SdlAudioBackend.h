/*
 * Declares the SDL mixer, whose voice list and master volume are shared between the game's thread
 * and SDL's audio thread.
 */
#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// Mixes voices into SDL's audio device. Without a device it says so once and stays silent.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    // Not copyable, because SDL holds this object's address as the callback's user data and the
    // destructor closes the device.
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool hasDevice() const { return device_ != 0; }

    void Start(int voice, const std::string& group, const SoundClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetMasterVolume(float volume) override;

private:
    struct Voice {
        int id;
        const SoundClip* clip;
        // Counted in clip samples, with a fraction, so pitch can change the reading speed.
        double position;
        double step;
        float volume;
        bool loop;
    };
    static void Callback(void* self, uint8_t* stream, int length);
    void Mix(float* out, int frames);

    // 0 means no device.
    uint32_t device_ = 0;
    int rate_ = 44100;
    int channels_ = 2;
    float master_ = 1.0f;
    std::vector<Voice> voices_;
};

}  // namespace lodestar
