/*
 * Looks up the engine's push service and, when there is none, hands the engine a LocalPush and
 * returns that.
 */
#include "platform/services/PushNotifications.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalPush.h"

namespace lodestar {

PushNotifications& PushNotifications::Current() {
    Engine& engine = Engine::Current();
    PushNotifications* push = engine.Get<PushNotifications>();
    if (push == nullptr) push = engine.Add<PushNotifications>(std::make_unique<LocalPush>());
    return *push;
}

}  // namespace lodestar
