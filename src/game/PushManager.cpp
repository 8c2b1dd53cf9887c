#include "game/PushManager.h"

#include "game/KeepAcrossScenes.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/Settings.h"

namespace lodestar {

// A copy destroyed here never starts, so the service is started once per run.
void PushManager::Awake() { KeepAcrossScenes(instance, this); }

void PushManager::Start() {
    PushConfiguration configuration;
    configuration.androidApiKey = Settings::GetString("pushAndroidApiKey", "");
    configuration.iosApiKey = Settings::GetString("pushIosApiKey", "");
    PushNotifications& push = PushNotifications::Current();
    push.SetSenderId(Settings::GetString("pushSenderId", ""));
    push.SetUpModule();
    push.StartService(configuration);
    push.RegisterForRemoteNotifications();
}

}  // namespace lodestar
