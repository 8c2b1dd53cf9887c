#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundHandle.h"
#include "platform/services/GlobalMute.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

struct SoundGroup;

// Plays the game's sound groups by name at their default volume and pitch, at once, after a delay
// (seconds of real time) or looping. While muted nothing starts (the handle is empty) and what plays
// falls silent. Registered under its own type and as GlobalMute.
class SoundManager : public GlobalMute {
public:
    explicit SoundManager(std::unique_ptr<AudioBackend> backend);
    ~SoundManager() override;

    // The current engine's sound manager, or none.
    static SoundManager* Instance();

    SoundHandle PlaySound(std::string_view group, float delay = 0.0f);
    SoundHandle PlayLoop(std::string_view group, float delay = 0.0f);
    void StopAll();

    void SetGlobalMute(bool muted) override;
    bool globalMute() const override { return muted_; }

    AudioBackend& backend() { return *backend_; }
    void BeginFrame() override;

private:
    struct Active {
        std::shared_ptr<SoundHandle::Voice> voice;
        const SoundGroup* group;
        bool loop;
    };
    SoundHandle Play(std::string_view group, float delay, bool loop);
    void Begin(Active& a);
    double Now() const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Active> active_;
    bool muted_ = false;
    int nextVoice_ = 1;
    std::set<std::string, std::less<>> unknownLogged_;
};

}  // namespace lodestar
