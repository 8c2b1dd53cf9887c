/*
 * Keeps clips in a list searched by name and advances the playing one by its index. Playing and
 * showing are separate: when a clip that does not loop ends, playing_ is cleared but shown_ stays,
 * so currentFrame still finds its last frame. Entries are never removed, which keeps both indices
 * valid; a pointer from GetState, however, may not survive an AddClip that grows the list.
 */
#include "platform/anim/Animation.h"

#include "platform/core/Time.h"

namespace lodestar {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    int found = Find(clip->name);
    if (found >= 0) {
        // Only the clip is swapped: the entry keeps its speed and time, and goes on playing if it
        // was.
        states_[static_cast<size_t>(found)].clip = std::move(clip);
        return;
    }
    states_.push_back(State{std::move(clip)});
}

Animation::State* Animation::GetState(std::string_view name) {
    int found = Find(name);
    return found >= 0 ? &states_[static_cast<size_t>(found)] : nullptr;
}

bool Animation::Play(std::string_view name) {
    int found = Find(name);
    if (found < 0) return false;
    states_[static_cast<size_t>(found)].time = 0.0f;
    playing_ = shown_ = found;
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && states_[static_cast<size_t>(playing_)].name() == name;
}

std::string Animation::currentFrame() const {
    if (shown_ < 0) return {};
    const State& state = states_[static_cast<size_t>(shown_)];
    if (state.clip->frames.empty()) return {};
    return state.clip->frames[static_cast<size_t>(state.clip->FrameAt(state.time))];
}

void Animation::Update() {
    if (playing_ < 0) return;
    State& state = states_[static_cast<size_t>(playing_)];
    // A looping clip's time is never wrapped here; FrameAt does that.
    state.time += Time::deltaTime() * state.speed;
    if (!state.clip->loop && state.time >= state.length()) {
        state.time = state.length();
        playing_ = -1;
    }
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name() == name) return static_cast<int>(i);
    return -1;
}

}  // namespace lodestar
