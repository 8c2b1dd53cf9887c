#pragma once

#include "platform/services/RewardedAds.h"

#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// The offline stand-in for the ads service: no network, no video. It is unsupported unless told what
// every video should end with. Once initialised, a video is ready readyDelay seconds later (unscaled
// game time, as a real one loads); Show reports the chosen result at the start of the next frame, and
// the next video is ready readyDelay seconds after that.
//
// Settings: "adsLocalResult" ("finished", "skipped" or "failed"; absent: unsupported) and
// "adsLocalDelay" (seconds, 1 by default).
class LocalRewardedAds : public RewardedAds {
public:
    struct Options {
        // None: the service is unsupported.
        std::optional<AdShowResult> result;
        float readyDelay = 1.0f;
    };

    explicit LocalRewardedAds(Options options);
    static Options OptionsFromSettings();

    bool isSupported() const override { return options_.result.has_value(); }
    bool isInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, ShowCallback done) override;

    void BeginFrame() override;

    // For tests: how often each call was made.
    int initializeCalls = 0;
    int showCalls = 0;
    bool testMode = false;

private:
    double Now() const;

    Options options_;
    bool initialized_ = false;
    double readyAt_ = 0.0;
    struct PendingResult {
        ShowCallback done;
        AdShowResult result;
    };
    std::vector<PendingResult> pending_;
};

}  // namespace lodestar
