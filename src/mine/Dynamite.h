#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace lodestar {

class FloatingTextFollower;
class GameObject;

// A dropped charge: counts down aloud with a number over itself, then blasts the tiles around it,
// shakes the cameras, kills the player if near, throws loose ore and physics objects away and goes.
class Dynamite : public Component {
public:
    // Seconds left on the fuse; counts down to 0.
    int timeoutInSeconds = 5;
    // Blast radius in cells, and the base of the kill and push radius.
    int radius = 4;
    float force = 2.5f;
    Prefab particleEffectPrefab;
    // The charge's visible model, hidden at the blast.
    Ref<GameObject> meshGO;
    Ref<FloatingTextFollower> sf;

    void Start() override;
    // One second of the fuse; starts the next second itself, or blasts.
    Routine WaitThenDynamiteCount();

private:
    void Blast();
};

}  // namespace lodestar
