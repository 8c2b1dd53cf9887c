#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace lodestar {

class Graphic;

// The start-up card the engine shows over the first scene: it keeps its object shown for `duration`
// seconds of real time, fades its graphics out over the last `fadeTime` of them, then hides it. While
// a card is showing, isFinished() is false. On a screen canvas with a raycast target it takes the
// taps made while it shows.
class SplashScreen : public Component {
public:
    float duration = 1.5f;
    float fadeTime = 0.3f;

    // No card is showing (none was made, or the last one has ended).
    static bool isFinished();

    void Start() override;
    void Update() override;

private:
    void ApplyFade();

    float elapsed_ = 0.0f;
    std::vector<Ref<Graphic>> graphics_;
    std::vector<float> alphas_;
};

}  // namespace lodestar
