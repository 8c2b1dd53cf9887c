/*
 * Imitates the life of a rewarded video with a clock and a queue. Initialize starts the loading
 * delay, IsReady compares the clock with it, Show queues an outcome and BeginFrame delivers it.
 * Because the callback never runs inside Show, callers see the same asynchronous order on success
 * and on failure.
 */
#include "platform/services/LocalRewardedAds.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"

#include <utility>

namespace lodestar {

LocalRewardedAds::LocalRewardedAds(Options options) : options_(std::move(options)) {}

LocalRewardedAds::Options LocalRewardedAds::OptionsFromSettings() {
    Options options;
    options.readyDelay = Settings::GetFloat("adsLocalDelay", 1.0f);
    const std::string result = Settings::GetString("adsLocalResult", "");
    if (result == "finished")
        options.result = AdShowResult::Finished;
    else if (result == "skipped")
        options.result = AdShowResult::Skipped;
    else if (result == "failed")
        options.result = AdShowResult::Failed;
    else if (!result.empty())
        Log::Warning("Ads: the setting adsLocalResult must be finished, skipped or failed; ads stay unsupported");
    return options;
}

double LocalRewardedAds::Now() const { return Engine::Current().clock().unscaledTime; }

void LocalRewardedAds::Initialize(const std::string& /*gameId*/, bool testModeOn) {
    ++initializeCalls;
    // Repeated calls are counted but do not restart the delay or change the test mode.
    if (!isSupported() || initialized_) return;
    initialized_ = true;
    testMode = testModeOn;
    readyAt_ = Now() + options_.readyDelay;
    Log::Info(std::string("Ads: local stand-in started") + (testModeOn ? " in test mode" : "") + "; no ad service is contacted");
}

bool LocalRewardedAds::IsReady(const std::string& /*placementId*/) const {
    return initialized_ && pending_.empty() && Now() >= readyAt_;
}

void LocalRewardedAds::Show(const std::string& placementId, ShowCallback done) {
    ++showCalls;
    // Reading the result is valid here because readiness needs initialisation, which needs a
    // chosen result.
    AdShowResult result = IsReady(placementId) ? *options_.result : AdShowResult::Failed;
    pending_.push_back({std::move(done), result});
    // The next delay counts from this call, even one that came too early: with a delay of 1,
    // showing at 0.5 moves readiness from 1.0 to 1.5.
    if (initialized_) readyAt_ = Now() + options_.readyDelay;
}

void LocalRewardedAds::BeginFrame() {
    // A callback may show the next video; that one waits for the frame after.
    auto due = std::exchange(pending_, {});
    // The queue was emptied before this loop, so a callback that calls Show cannot grow the vector
    // being walked.
    for (PendingResult& p : due)
        if (p.done) p.done(p.result);
}

}  // namespace lodestar
