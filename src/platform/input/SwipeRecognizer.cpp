/*
 * Follows each finger from the frame it goes down until it lifts or is cancelled, and reports long
 * enough movements as swipes. BeginFrame walks this frame's touches and keeps one Track per finger
 * id in tracks_; Gesture turns a track and the current touch into the value handed to the events.
 * The touches must already be up to date when it runs.
 */
#include "platform/input/SwipeRecognizer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace lodestar {

SwipeRecognizer* SwipeRecognizer::Current() {
    return Engine::HasCurrent() ? Engine::Current().Get<SwipeRecognizer>() : nullptr;
}

SwipeGesture SwipeRecognizer::Gesture(int finger, const Track& track, Vector2 position, Vector2 delta, double now) const {
    SwipeGesture g;
    g.fingerId = finger;
    g.startPosition = track.start;
    g.position = position;
    g.swipeVector = position - track.start;
    g.deltaPosition = delta;
    g.duration = static_cast<float>(now - track.startTime);
    // A finger that has moved within the same clock reading has zero duration; its velocity is 0
    // instead of a division by zero.
    g.velocity = g.duration > 0.0f ? g.swipeVector.magnitude() / g.duration : 0.0f;
    if (g.swipeVector != Vector2::zero()) {
        // The longer axis decides and a tie goes to the horizontal: (30, 30) is Right, (10, -40)
        // is Down.
        if (Mathf::Abs(g.swipeVector.x) >= Mathf::Abs(g.swipeVector.y))
            g.direction = g.swipeVector.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        else
            g.direction = g.swipeVector.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    g.pickedObject = track.picked.get();
    return g;
}

void SwipeRecognizer::BeginFrame() {
    double now = Engine::HasCurrent() ? Engine::Current().clock().unscaledTime : 0.0;
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            Track track;
            track.start = t.position;
            track.startTime = now;
            if (picker) track.picked = picker(t.position);
            // Replaces any track left over under the same finger id.
            tracks_[t.fingerId] = track;
            continue;
        }
        auto it = tracks_.find(t.fingerId);
        // A finger whose Began was not seen here has no start point, so it is ignored.
        if (it == tracks_.end()) continue;
        Track& track = it->second;
        // Measured straight from the start, not along the path. Once set, the flag stays on even
        // if the finger comes back. Testing before the Ended branch lets a finger that crosses
        // minLength in its last frame still count.
        if (!track.swiping && Vector2::Distance(t.position, track.start) >= minLength) track.swiping = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (track.swiping) {
                // Movement in the final frame is reported before the end, so onSwipe listeners do
                // not miss it.
                if (t.deltaPosition != Vector2::zero()) onSwipe.Raise(Gesture(t.fingerId, track, t.position, t.deltaPosition, now));
                onSwipeEnd.Raise(Gesture(t.fingerId, track, t.position, t.deltaPosition, now));
            }
            tracks_.erase(it);
        } else if (track.swiping && t.phase == TouchPhase::Moved) {
            onSwipe.Raise(Gesture(t.fingerId, track, t.position, t.deltaPosition, now));
        }
    }
}

}  // namespace lodestar
