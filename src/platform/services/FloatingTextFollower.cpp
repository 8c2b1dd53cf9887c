/*
 * Queues text on the linked display with this object's transform as anchor, first replacing the
 * display's camera if one is set here.
 */
#include "platform/services/FloatingTextFollower.h"

#include "platform/core/GameObject.h"
#include "platform/services/FloatingText.h"

namespace lodestar {

void FloatingTextFollower::PushText(const std::string& text) {
    FloatingText* d = display.get();
    if (d == nullptr) return;
    if (referenceCamera) d->referenceCamera = referenceCamera;
    d->PushText(text, d->color, transform());
}

}  // namespace lodestar
