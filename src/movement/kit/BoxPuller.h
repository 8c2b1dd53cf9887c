#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace lodestar {

class PushablePullableBox;

// On a character: lets it hold one box at a time, and only while latchKey is held when one is set.
class BoxPuller : public Component {
public:
    KeyCode latchKey = KeyCode::None;
    Ref<PushablePullableBox> currentBox;

    // True (and newBox becomes the current box) for the box already held, or for any box while none is
    // held and either no key is set or the key is held.
    bool CanLatch(PushablePullableBox& newBox);
    void ReleaseBox();
};

}  // namespace lodestar
