#pragma once

#include <string>
#include <vector>

namespace lodestar {

// A frame sequence of the procedural art, played at a frame rate, with named callbacks at set times
// that the animator sends to the components of its object.
class AnimationClip {
public:
    struct Event {
        // Seconds from the start of the clip.
        float time = 0.0f;
        std::string functionName;
    };

    std::string name;
    // Art keys, each completed by the drawer's prefix (the skin).
    std::vector<std::string> frames;
    float frameRate = 10.0f;
    bool loop = true;
    // Drawn as seen from the front or the back: turning the model does not mirror it.
    bool facesViewer = false;
    std::vector<Event> events;

    // Seconds of one pass.
    float length() const;
    // The frame shown `time` seconds after the start: wraps when looping, holds the last one otherwise.
    int FrameAt(float time) const;
};

}  // namespace lodestar
