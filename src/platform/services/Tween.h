#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Transform;

// A punch of an object's position: it springs out by punch and swings back and forth through where it
// was, vibrato half-swings in all, each smaller than the last, and is still again after duration
// seconds of game time. Only the change of its own offset is added each frame, so other code may move
// the object meanwhile (and other punches run on top). The component removes itself when done.
class Tween : public Component {
public:
    static Tween* PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato = 3);

    // The punch's offset at t seconds (zero at the start and from duration on).
    Vector3 Offset(float t) const;
    bool isPlaying() const { return elapsed_ < duration_; }

    void Update() override;

private:
    Vector3 punch_;
    float duration_ = 0.0f;
    int vibrato_ = 3;
    float elapsed_ = 0.0f;
    Vector3 applied_;
};

}  // namespace lodestar
