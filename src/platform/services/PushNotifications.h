#pragma once

#include "platform/core/EngineSystem.h"

#include <string>

namespace lodestar {

// What the push service is started with: its API key for each store build (settings, never logged).
// The device-identifier permission options are left to the service's defaults.
struct PushConfiguration {
    std::string androidApiKey;
    std::string iosApiKey;
};

// The push-notification service, configured and started once per run (PushManager); after that it
// works on its own.
class PushNotifications : public EngineSystem {
public:
    // The maker's messaging project (a setting, never logged).
    virtual void SetSenderId(const std::string& senderId) = 0;
    virtual void SetUpModule() = 0;
    virtual void StartService(const PushConfiguration& configuration) = 0;
    virtual void RegisterForRemoteNotifications() = 0;

    // The current engine's service; without one, the local stand-in.
    static PushNotifications& Current();
};

}  // namespace lodestar
