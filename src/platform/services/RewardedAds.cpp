#include "platform/services/RewardedAds.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalRewardedAds.h"

namespace lodestar {

RewardedAds& RewardedAds::Current() {
    Engine& engine = Engine::Current();
    RewardedAds* ads = engine.Get<RewardedAds>();
    if (ads == nullptr)
        ads = engine.Add<RewardedAds>(std::make_unique<LocalRewardedAds>(LocalRewardedAds::OptionsFromSettings()));
    return *ads;
}

}  // namespace lodestar
