#include "game/AdsInitializer.h"

#include "platform/services/RewardedAds.h"
#include "platform/services/Settings.h"

namespace lodestar {

void AdsInitializer::Awake() {
    androidGameId = Settings::GetString("adsAndroidGameId", "");
    iosGameId = Settings::GetString("adsIosGameId", "");
}

void AdsInitializer::Start() {
    RewardedAds& ads = RewardedAds::Current();
    // A later scene's initializer finds the service running and leaves it alone.
    if (ads.isSupported() && !ads.isInitialized()) ads.Initialize(androidGameId, testMode);
}

}  // namespace lodestar
