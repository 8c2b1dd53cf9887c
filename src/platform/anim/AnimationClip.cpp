/*
 * Turns a clip's frame count and rate into a length and a frame index; a rate of zero or less
 * gives length 0 and frame 0.
 */
#include "platform/anim/AnimationClip.h"

#include <cmath>

namespace lodestar {

float AnimationClip::length() const {
    return frameRate > 0.0f ? static_cast<float>(frames.size()) / frameRate : 0.0f;
}

int AnimationClip::FrameAt(float time) const {
    const int count = static_cast<int>(frames.size());
    if (count <= 1 || frameRate <= 0.0f || time <= 0.0f) return 0;
    // At 10 frames a second, 0.57 seconds gives index 5; with 4 frames that wraps to 1 when
    // looping and holds at 3 otherwise.
    const double index = std::floor(static_cast<double>(time) * frameRate);
    if (!std::isfinite(index)) return loop ? 0 : count - 1;
    if (loop) return static_cast<int>(std::fmod(index, static_cast<double>(count)));
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
}

}  // namespace lodestar
