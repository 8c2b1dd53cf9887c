#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <map>

namespace lodestar {

class GameObject;

enum class SwipeDirection { None, Left, Right, Up, Down };

// One finger's swipe so far. Vectors are screen pixels.
struct SwipeGesture {
    int fingerId = 0;
    Vector2 startPosition;
    Vector2 position;
    // From the start to where the finger is now.
    Vector2 swipeVector;
    // Movement in the last frame.
    Vector2 deltaPosition;
    float duration = 0.0f;
    // Pixels per second over the whole swipe.
    float velocity = 0.0f;
    SwipeDirection direction = SwipeDirection::None;
    // What was under the finger when it went down, when a picker is set.
    GameObject* pickedObject = nullptr;
};

// Turns touch tracks into swipes: once a finger has travelled minLength pixels, onSwipe is raised
// on every frame it moves and onSwipeEnd when it lifts. Runs after the InputSystem each frame.
class SwipeRecognizer : public EngineSystem {
public:
    // The current engine's recogniser, or none.
    static SwipeRecognizer* Current();

    void BeginFrame() override;

    Event<const SwipeGesture&> onSwipe;
    Event<const SwipeGesture&> onSwipeEnd;
    // Finds the object under a screen point for pickedObject (the game sets it, e.g. with a physics ray).
    std::function<GameObject*(Vector2 screenPoint)> picker;
    float minLength = 20.0f;

private:
    struct Track {
        Vector2 start;
        double startTime = 0.0;
        bool swiping = false;
        Ref<GameObject> picked;
    };
    SwipeGesture Gesture(int finger, const Track& track, Vector2 position, Vector2 delta, double now) const;
    std::map<int, Track> tracks_;
};

}  // namespace lodestar
