/*
 * Passes pointer calls on as events while the button is interactable, and records whether it is
 * held down. LateUpdate derives the tint from both states, so changing either needs no
 * notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace lodestar {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::LateUpdate() {
    if (Graphic* g = targetGraphic.get())
        g->stateTint = !interactable ? disabledColor : (pressed_ ? pressedColor : Color::white());
}

void Button::OnPointerEnter(const PointerEventData& e) {
    if (interactable) onPointerEnter.Raise(e);
}

void Button::OnPointerExit(const PointerEventData& e) {
    if (interactable) onPointerExit.Raise(e);
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (!interactable) return;
    pressed_ = true;
    onPointerDown.Raise(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    // Cleared even when not interactable, so a button disabled during a press does not stay
    // pressed.
    pressed_ = false;
    if (interactable) onPointerUp.Raise(e);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable) onClick.Raise();
}

}  // namespace lodestar
