#include "scenes/PersistentObjects.h"

#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "scenes/StarMapScenes.h"
#include "scenes/StartUpServices.h"

namespace lodestar {

void PersistentObjects::AddTo() {
    auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // A scene started on its own plays slot 1 rather than a slot 0 that names no save file; on the
    // usual road the menu chooses the slot.
    levels->saveSlot = 1;
    StarMapScenes::AddStarSystemManager();
    StartUpServices::AddTo();
}

}  // namespace lodestar
