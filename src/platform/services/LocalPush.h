#pragma once

#include "platform/services/PushNotifications.h"

#include <string>

namespace lodestar {

// The offline stand-in for the push service: it keeps what it was configured with, logs that it
// started (without the keys) and sends nothing.
class LocalPush : public PushNotifications {
public:
    void SetSenderId(const std::string& id) override { senderId = id; }
    void SetUpModule() override { ++moduleSetUps; }
    void StartService(const PushConfiguration& config) override;
    void RegisterForRemoteNotifications() override { ++registrations; }

    PushConfiguration configuration;
    std::string senderId;
    int moduleSetUps = 0;
    int starts = 0;
    int registrations = 0;
};

}  // namespace lodestar
