#include "scenes/PlatformParkDirector.h"

#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"

namespace lodestar {

namespace {

// How quickly the camera closes on the miner, per second.
constexpr float kFollowRate = 6.0f;

}  // namespace

void PlatformParkDirector::Start() { Follow(true); }

void PlatformParkDirector::LateUpdate() {
    if (!character) return;
    // The park is for moving about: air and fuel are topped up whenever half is gone.
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        if (player->o2Tank && player->o2Tank->GetO2RemainingPercentage() < 50.0f) player->o2Tank->RefillO2Tank();
        if (player->fuelTank && player->fuelTank->GetFuelRemainingPercentage() < 50.0f)
            player->fuelTank->RefillFuelTank();
    }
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
    if (!view || !character) return;
    Transform* eye = view->transform();
    Vector3 at = eye->position(), target = character->transform()->position();
    float halfHeight = view->ViewHeightAt(-at.z) * 0.5f, halfWidth = halfHeight * view->aspect();
    target.x = Mathf::Clamp(target.x, parkMin.x + halfWidth, Mathf::Max(parkMin.x + halfWidth, parkMax.x - halfWidth));
    target.y =
        Mathf::Clamp(target.y, parkMin.y + halfHeight, Mathf::Max(parkMin.y + halfHeight, parkMax.y - halfHeight));
    float t = snap ? 1.0f : Mathf::Clamp01(kFollowRate * Time::deltaTime());
    eye->SetPosition(Vector3(Mathf::Lerp(at.x, target.x, t), Mathf::Lerp(at.y, target.y, t), at.z));
}

}  // namespace lodestar
