/*
 * Grants one box at a time through currentBox; the box already held is granted again without the
 * key, until ReleaseBox clears it.
 */
#include "movement/kit/BoxPuller.h"

#include "movement/kit/PushablePullableBox.h"
#include "platform/input/Input.h"

namespace lodestar {

bool BoxPuller::CanLatch(PushablePullableBox& newBox) {
    if (currentBox.get() == &newBox) return true;
    if (currentBox) return false;
    if (latchKey != KeyCode::None && !Input::GetKey(latchKey)) return false;
    currentBox = &newBox;
    return true;
}

void BoxPuller::ReleaseBox() { currentBox = nullptr; }

}  // namespace lodestar
