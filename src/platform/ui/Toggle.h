#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace lodestar {

class Graphic;

// An on/off switch: a click flips it and raises onValueChanged with the new state; its graphic (the
// check mark) is shown while it is on.
class Toggle : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    // Changes the state without raising anything (restoring a saved setting).
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace lodestar
