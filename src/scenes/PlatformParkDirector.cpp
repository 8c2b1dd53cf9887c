/*
 * Snaps the camera to the miner at the start, then in each late update refills the tanks and
 * follows within the park's bounds; without a character it does neither.
 */
#include "scenes/PlatformParkDirector.h"

#include "movement/RaycastCharacterController.h"
#include "scenes/CaveScene.h"

namespace lodestar {

void PlatformParkDirector::Start() { Follow(true); }

void PlatformParkDirector::LateUpdate() {
    if (!character) return;
    CaveScene::TopUpTanks();
    Follow(false);
}

void PlatformParkDirector::Follow(bool snap) {
    if (view && character) CaveScene::Follow(*view, character->transform()->position(), parkMin, parkMax, snap);
}

}  // namespace lodestar
