#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace lodestar {

class Graphic;

// A pressable widget. While interactable it raises onClick (lifted over itself after going down on
// itself) and passes the pointer's down, up, enter and exit on with the pointer's id and position;
// it tints its graphic (the one on its object unless set) while pressed or not interactable.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.75f, 0.75f, 0.8f, 1.0f};
    Color disabledColor{0.55f, 0.55f, 0.6f, 0.8f};

    Event<> onClick;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerEnter;
    Event<const PointerEventData&> onPointerExit;

    bool isPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    bool pressed_ = false;
};

}  // namespace lodestar
