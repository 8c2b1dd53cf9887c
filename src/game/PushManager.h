#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

// Configures and starts the push-notification service once per run and lives on across scenes.
class PushManager : public Singleton<PushManager> {
public:
    // The instance kept across scene loads.
    static inline Ref<PushManager> instance;

    void Awake() override;
    // The API keys ("pushAndroidApiKey", "pushIosApiKey") and the sender id ("pushSenderId") are
    // read from the settings here; nothing is built in and they are never logged.
    void Start() override;
};

}  // namespace lodestar
