/*
 * Finds the engine's ad service, giving the engine a local one when it has none, and maps a show
 * result to a log line.
 */
#include "platform/services/RewardedAds.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalRewardedAds.h"

namespace lodestar {

RewardedAds& RewardedAds::Current() {
    Engine& engine = Engine::Current();
    RewardedAds* ads = engine.Get<RewardedAds>();
    // The settings are read only when the local provider is built, not on later calls that find a
    // service.
    if (ads == nullptr)
        ads = engine.Add<RewardedAds>(std::make_unique<LocalRewardedAds>(LocalRewardedAds::OptionsFromSettings()));
    return *ads;
}

void RewardedAds::LogResult(AdShowResult result) {
    switch (result) {
        case AdShowResult::Failed:
            Log::Error("The ad failed to be shown.");
            break;
        case AdShowResult::Skipped:
            Log::Warning("The ad was skipped before reaching the end.");
            break;
        case AdShowResult::Finished:
            Log::Info("The ad was successfully shown.");
            break;
    }
}

}  // namespace lodestar
