#pragma once

#include "platform/ui/PointerEventData.h"

namespace lodestar {

// Widgets that take pointers implement this beside Component. The EventSystem sends: enter and down
// when a pointer lands on the widget, held on every later frame while it stays down, exit when it
// slides off (still down) or lifts, up when it lifts (wherever it is), click when it lifts over the
// widget it went down on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerHeld(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    // False while the widget takes no input (a deactivated on-screen control): pointers pass through.
    virtual bool acceptsPointer() const { return true; }
};

}  // namespace lodestar
