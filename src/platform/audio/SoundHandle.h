#pragma once

#include <memory>

namespace lodestar {

// A sound that was started (an audio source, to the game): it can be asked whether it still plays
// and stopped. An empty handle plays nothing.
class SoundHandle {
public:
    SoundHandle() = default;

    bool isPlaying() const;
    void Stop();
    explicit operator bool() const { return voice_ != nullptr; }

private:
    friend class SoundManager;
    struct Voice {
        int id = 0;
        double startAt = 0.0;
        double endAt = 0.0;  // infinite for loops
        bool started = false;
        bool stopRequested = false;
        bool finished = false;
    };
    explicit SoundHandle(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
    std::shared_ptr<Voice> voice_;
};

}  // namespace lodestar
