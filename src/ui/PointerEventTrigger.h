#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandler.h"

#include <vector>

namespace lodestar {

enum class PointerEventTriggerType { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };

// Hands a control's pointer events to the callbacks the scene lists for them. Several entries may
// answer one event; they run in list order.
class PointerEventTrigger : public Component, public PointerHandler {
public:
    struct Entry {
        PointerEventTriggerType eventID = PointerEventTriggerType::PointerClick;
        Event<const PointerEventData&> callback;
    };
    std::vector<Entry> delegates;

    // A new entry for an event, for the scene to subscribe its callbacks to (the reference lasts until
    // the next entry is added).
    Event<const PointerEventData&>& Add(PointerEventTriggerType eventID);

    void Execute(PointerEventTriggerType type, const PointerEventData& eventData);

    void OnPointerEnter(const PointerEventData& e) override { Execute(PointerEventTriggerType::PointerEnter, e); }
    void OnPointerExit(const PointerEventData& e) override { Execute(PointerEventTriggerType::PointerExit, e); }
    void OnPointerDown(const PointerEventData& e) override { Execute(PointerEventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Execute(PointerEventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Execute(PointerEventTriggerType::PointerClick, e); }
};

}  // namespace lodestar
