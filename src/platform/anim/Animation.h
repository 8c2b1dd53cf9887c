#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// Plays named clips on its object one at a time, each at its own speed: the player of small effects
// that need no graph (the parachute's start, open and close). A clip that does not loop stops at its end
// and holds its last frame.
class Animation : public Component {
public:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        // Multiplies the clip's time.
        float speed = 1.0f;
        // Seconds into the clip.
        float time = 0.0f;

        const std::string& name() const { return clip->name; }
        // Seconds of one pass at speed 1.
        float length() const { return clip->length(); }
    };

    // Added under the clip's name; a clip of a name already held replaces it.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // None for a name not held.
    State* GetState(std::string_view name);
    // Starts the clip from its beginning, in place of the one playing; false when no clip has the name.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ >= 0; }
    // The art key of the frame shown, empty before the first clip.
    std::string currentFrame() const;

    void Update() override;

private:
    int Find(std::string_view name) const;

    std::vector<State> states_;
    // The clip playing, and the one shown (the last played, held after it ends); -1 for none.
    int playing_ = -1;
    int shown_ = -1;
};

}  // namespace lodestar
