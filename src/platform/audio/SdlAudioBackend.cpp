/*
 * Plays clips by mixing them in a callback that SDL runs on its own audio thread. Start and Stop
 * edit the voice list that Mix reads, so they hold the device lock, which SDL also holds around
 * the callback. When no device could be opened, device_ stays 0 and the methods return without
 * touching the voices.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstring>

namespace lodestar {

namespace {
// ALSA prints its own lines for every card it fails to open; our warning below says it once.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    snd_lib_error_set_handler(&QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: cannot start the audio system (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    // The frequency and channel count may differ from the request, but the format may not, so Mix
    // can rely on floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    channels_ = have.channels;
    // The device opens paused, so rate_ and channels_ are set before the first callback can read
    // them.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Closing comes first, so that no callback can still run while the members are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Start(int voice, const std::string&, const SoundClip& clip, float volume, float pitch, bool loop) {
    if (device_ == 0 || clip.samples.empty()) return;
    SDL_LockAudioDevice(device_);
    // The step is in clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz
    // device advances 0.5. The clip is kept by pointer and must outlive the voice.
    voices_.push_back({voice, &clip, 0.0, pitch * static_cast<double>(clip.sampleRate) / rate_, volume, loop});
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Stop(int voice) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    if (device_ == 0) {
        master_ = volume;
        return;
    }
    SDL_LockAudioDevice(device_);
    master_ = volume;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    int frames = length / static_cast<int>(sizeof(float)) / backend->channels_;
    backend->Mix(reinterpret_cast<float*>(stream), frames);
}

// Adds every voice into a silenced buffer, writing the same mono sample to each channel.
void SdlAudioBackend::Mix(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * channels_);
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        double size = static_cast<double>(s.size());
        for (int i = 0; i < frames; ++i) {
            if (v.position >= size) {
                if (!v.loop) break;
                v.position -= size;
            }
            size_t a = static_cast<size_t>(v.position);
            // At the last sample a looping voice blends towards the first one, and any other holds
            // its value.
            size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
            float t = static_cast<float>(v.position - a);
            // Position 2.25 gives three quarters of sample 2 and one quarter of sample 3.
            float sample = (s[a] + (s[b] - s[a]) * t) * v.volume * master_;
            for (int c = 0; c < channels_; ++c) out[i * channels_ + c] += sample;
            v.position += v.step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->samples.size()); });
    // Several voices together can exceed full scale.
    for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace lodestar
