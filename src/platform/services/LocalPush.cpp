/*
 * Records a service start by replacing the kept configuration and counting the call; no network is
 * touched.
 */
#include "platform/services/LocalPush.h"

#include "platform/core/Log.h"

namespace lodestar {

void LocalPush::StartService(const PushConfiguration& config) {
    configuration = config;
    ++starts;
    Log::Info("Push notifications: local stand-in started; nothing is sent");
}

}  // namespace lodestar
