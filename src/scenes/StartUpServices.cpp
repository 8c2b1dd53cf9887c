/*
 * Gives each start-up service its own parentless object, so one can outlive the scene while
 * another ends with it.
 */
#include "scenes/StartUpServices.h"

#include "game/AdsInitializer.h"
#include "game/PushManager.h"
#include "game/ScreenResUpdate.h"
#include "platform/core/GameObject.h"

namespace lodestar {

void StartUpServices::AddTo() {
    GameObject::Create("AdsInitializer")->AddComponent<AdsInitializer>();
    GameObject::Create("PushManager")->AddComponent<PushManager>();
    GameObject::Create("ScreenResUpdate")->AddComponent<ScreenResUpdate>();
}

}  // namespace lodestar
