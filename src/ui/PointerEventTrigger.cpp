/*
 * Keeps a list of callbacks by event type and raises the matching ones.
 */
#include "ui/PointerEventTrigger.h"

namespace lodestar {

Event<const PointerEventData&>& PointerEventTrigger::Add(PointerEventTriggerType eventID) {
    delegates.push_back(Entry{eventID, {}});
    return delegates.back().callback;
}

// A type without an entry raises nothing; two PointerDown entries both run, first added first.
void PointerEventTrigger::Execute(PointerEventTriggerType type, const PointerEventData& eventData) {
    const size_t count = delegates.size();
    for (size_t i = 0; i < count; ++i)
        if (delegates[i].eventID == type) delegates[i].callback.Raise(eventData);
}

}  // namespace lodestar
