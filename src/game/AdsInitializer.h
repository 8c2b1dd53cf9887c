#pragma once

#include "platform/core/Component.h"

#include <string>

namespace lodestar {

// Starts the rewarded-video ads service once per run, when the device supports it.
class AdsInitializer : public Component {
public:
    // The store builds' game ids, read from the settings "adsAndroidGameId" and "adsIosGameId" at
    // wake-up; nothing is built in and they are never logged.
    std::string androidGameId;
    std::string iosGameId;
    bool testMode = false;

    void Awake() override;
    void Start() override;
};

}  // namespace lodestar
