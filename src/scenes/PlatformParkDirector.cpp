#include "scenes/PlatformParkDirector.h"

#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "player/SimpleHealth.h"
#include "scenes/CaveScene.h"

namespace lodestar {

void PlatformParkDirector::Start() { Follow(true); }

void PlatformParkDirector::LateUpdate() {
    if (!character) return;
    CaveScene::TopUpTanks();
    if (health && health->Health() <= 0) {
        deadFor_ += Time::deltaTime();
        if (deadFor_ > respawnWait) {
            deadFor_ = 0.0f;
            RespawnPoint::Respawn(*character);
            RespawnPoint::PlayRespawnParticle();
            StartCoroutine(health->Respawn());
            character->ForceSetCharacterState(CharacterState::IDLE);
        }
    }
    Follow(false);
}

void PlatformParkDirector::Follow(bool snap) {
    if (view && character) CaveScene::Follow(*view, character->transform()->position(), parkMin, parkMax, snap);
}

}  // namespace lodestar
