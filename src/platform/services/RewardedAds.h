#pragma once

#include "platform/core/EngineSystem.h"

#include <functional>
#include <string>

namespace lodestar {

enum class AdShowResult { Failed, Skipped, Finished };

// The rewarded-video ads service. The game initialises it once per run (AdsInitializer); a screen
// that offers a reward asks IsReady(placement) and, when it is, calls Show(placement, done). done is
// called exactly once, on the main thread in a later frame, with Finished when the video was watched
// to the end (grant the reward), Skipped when it was closed early, or Failed when nothing could be
// shown (also when Show is called while no video is ready). The object that asked may be gone by then:
// a callback that touches a component should hold a Ref to it.
class RewardedAds : public EngineSystem {
public:
    using ShowCallback = std::function<void(AdShowResult)>;

    // False on a device or build without the service: nothing is ever ready.
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    // Starts the service with the store build's game id (a setting, never logged).
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, ShowCallback done) = 0;

    // The current engine's service; without one, the local provider set up from the settings.
    static RewardedAds& Current();
    // The game's log line for how a video ended: an error when it failed, a warning when it was skipped.
    static void LogResult(AdShowResult result);
};

}  // namespace lodestar
