#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// Named clips that each hold the object at one scale; cross-fading to a clip eases the scale from
// wherever it is now to the clip's over the fade.
class ScaleAnimation : public Component {
public:
    struct Clip {
        std::string name;
        Vector3 scale;
    };
    std::vector<Clip> clips;

    // An unknown clip changes nothing.
    void CrossFade(std::string_view clip, float fadeLength = 0.25f);
    // The clip last faded to; empty before the first.
    const std::string& currentClip() const { return current_; }

    void Update() override;

private:
    std::string current_;
    Vector3 from_, to_;
    float elapsed_ = 0.0f;
    float length_ = 0.0f;
};

}  // namespace lodestar
