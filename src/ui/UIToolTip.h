#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/InventoryItem_Enum.h"

namespace lodestar {

class Collider;
class GameObject;

// A tutorial volume: while the character stands in it, it shows the tip of the control scheme in use
// (the joystick tip, or the tap tip where there is one), and on every entry it may hand over an item.
// Outside the tutorial it removes itself.
class UIToolTip : public Component {
public:
    // The joystick tip and the tap-controls tip.
    Ref<GameObject> toolTip;
    Ref<GameObject> tapToolTip;
    // Both tips while the tap-or-joystick question is open.
    bool showBothControlsStartup = false;
    // Only while the jetpack is latched on.
    bool jetpackToggleSpecific = false;
    bool showBoth = false;
    // _NUM_ITEMS hands over nothing.
    InventoryItem_Enum giveItem = InventoryItem_Enum::_NUM_ITEMS;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // Shows or hides a tip; a tip that comes into view is logged once.
    static void SetTip(const Ref<GameObject>& tip, bool shown);
};

}  // namespace lodestar
