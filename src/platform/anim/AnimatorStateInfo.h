#pragma once

namespace lodestar {

// What a layer of an animator is playing (or fading into).
struct AnimatorStateInfo {
    // Animator::StringToHash of "Layer.state" and of "state".
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Passes played: 0.5 halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0.0f;
    // Seconds of one pass of the clip (0 without one).
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
};

}  // namespace lodestar
