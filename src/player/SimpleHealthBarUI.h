#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace lodestar {

class GameObject;
class Transform;

// A health bar that shows itself when health changes: a loss runs down from the old fraction to the
// new one, a gain jumps to it, and a moment later the bar hides again.
class SimpleHealthBarUI : public Component {
public:
    // What is shown while the bar is up.
    Ref<GameObject> visibleContents;
    // The bar of unit width whose x scale is the fraction shown; it stays anchored at its left end.
    Ref<Transform> healthBar;
    // Fractions of the change per second.
    float animationSpeed = 0.0f;
    // Seconds the bar stays up after the change.
    float visibleDelay = 0.0f;

    virtual void AnimateHealthChange(float from, float to);

    void Awake() override;

private:
    Routine Animate(float from, float to);
    void SetBar(float fraction);

    Coroutine running_;
};

}  // namespace lodestar
