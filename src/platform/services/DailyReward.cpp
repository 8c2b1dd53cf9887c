/*
 * Reads two settings once at start and, if enabled, raises the show event from a coroutine after
 * the delay.
 */
#include "platform/services/DailyReward.h"

#include "platform/services/Settings.h"

namespace lodestar {

void DailyReward::Start() {
    if (Settings::GetBool("dailyRewardLocalShow", false))
        StartCoroutine(ShowAfter(Settings::GetFloat("dailyRewardLocalDelay", 2.0f)));
}

Routine DailyReward::ShowAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Show();
}

}  // namespace lodestar
