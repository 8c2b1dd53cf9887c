#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class CharacterTouchControls;

// The keyboard on a desktop, where there is no touch screen: keys work the touch controls as their
// on-screen counterparts do, so every touch action (the jetpack latch, the laser's charged shot
// included) has a key, and the mouse still works the on-screen controls as a finger.
//   WASD or arrows  the stick        Space  jump          J  jetpack (press twice quickly to latch)
//   Right Shift     mine             K      mining laser  O / L  elevator up / down
class TouchControlsKeyboard : public Component {
public:
    // Before the touch controls take this frame's values.
    static constexpr int kExecutionOrder = -31;

    Ref<CharacterTouchControls> touchControls;

    void Update() override;

private:
    bool steering_ = false;
};

}  // namespace lodestar
