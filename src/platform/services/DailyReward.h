#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace lodestar {

// The daily-reward package: it decides when its panel is due and raises onShow, and its panel's close
// button raises onClose. The game only opens and closes the panel on these two events.
//
// This is the offline stand-in. It grants nothing and keeps nothing; it asks for its panel once,
// "dailyRewardLocalDelay" seconds (2 by default) after it starts, when the setting
// "dailyRewardLocalShow" is on (off by default).
class DailyReward : public Component {
public:
    Event<> onShow;
    Event<> onClose;

    void Show() { onShow.Raise(); }
    // Bound to the panel's close button.
    void Close() { onClose.Raise(); }

    void Start() override;

private:
    Routine ShowAfter(float seconds);
};

}  // namespace lodestar
