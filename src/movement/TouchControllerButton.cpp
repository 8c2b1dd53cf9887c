/*
 * Swaps the button's sprite as fingers come and go; isHeld lets repeated Held calls skip the swap
 * until Released clears it.
 */
#include "movement/TouchControllerButton.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

void TouchControllerButton::Held() {
    if (!isHeld)
        if (auto* look = GetComponent<SpriteRenderer>()) look->sprite = heldTexture;
    isHeld = true;
}

void TouchControllerButton::Released() {
    if (auto* look = GetComponent<SpriteRenderer>()) look->sprite = normalTexture;
    isHeld = false;
}

}  // namespace lodestar
