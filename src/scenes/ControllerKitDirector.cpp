#include "scenes/ControllerKitDirector.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollControl.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"

#include <fmt/format.h>

namespace lodestar {

namespace {
// How quickly the camera closes on the miner, per second.
constexpr float kFollowRate = 6.0f;
}  // namespace

void ControllerKitDirector::Start() { Follow(true); }

void ControllerKitDirector::LateUpdate() {
    WatchDeath();
    TopUp();
    ShowReadouts();
    Follow(false);
}

void ControllerKitDirector::WatchDeath() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !health || !model || !character) return;
    if (!player->playerDead && health->Health() <= 0) {
        player->playerDead = true;
        model->EnableRagdoll();
        return;
    }
    // The watch hands a resting body to the health's respawn and lets go of it.
    if (player->playerDead && !model->ragdollEnabled()) {
        model->DisableRagdoll();
        RespawnPoint::Respawn(*character);
        RespawnPoint::PlayRespawnParticle();
        character->ForceSetCharacterState(CharacterState::IDLE);
        player->playerDead = false;
    }
}

void ControllerKitDirector::TopUp() {
    // The kit is for trying things: the chaser's steps draw on the miner's air, which is refilled
    // whenever half is gone.
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    if (player->o2Tank && player->o2Tank->GetO2RemainingPercentage() < 50.0f) player->o2Tank->RefillO2Tank();
    if (player->fuelTank && player->fuelTank->GetFuelRemainingPercentage() < 50.0f) player->fuelTank->RefillFuelTank();
}

void ControllerKitDirector::ShowReadouts() {
    const int left = health ? health->Health() : 0;
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->SetActive(static_cast<int>(i) < left);
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (airText && player != nullptr && player->o2Tank)
        airText->text = fmt::format("AIR {:.0f}%", player->o2Tank->GetO2RemainingPercentage());
    if (!deathText) return;
    if (player == nullptr || !player->playerDead) {
        deathText->text.clear();
    } else {
        const int swipes = fling ? Mathf::Max(0, fling->swipeCountLimit - fling->swipeCount) : 0;
        deathText->text = swipes > 0 ? fmt::format("DEAD - SWIPE TO FLING THE MINER ({} LEFT)", swipes)
                                     : std::string("DEAD - NO SWIPES LEFT");
    }
}

void ControllerKitDirector::Follow(bool snap) {
    if (!view || !character) return;
    Transform* eye = view->transform();
    Vector3 at = eye->position();
    Vector3 target = model && model->ragdollEnabled() && model->root ? model->root->position()
                                                                      : character->transform()->position();
    const float halfHeight = view->ViewHeightAt(-at.z) * 0.5f, halfWidth = halfHeight * view->aspect();
    target.x = Mathf::Clamp(target.x, caveMin.x + halfWidth, Mathf::Max(caveMin.x + halfWidth, caveMax.x - halfWidth));
    target.y =
        Mathf::Clamp(target.y, caveMin.y + halfHeight, Mathf::Max(caveMin.y + halfHeight, caveMax.y - halfHeight));
    const float t = snap ? 1.0f : Mathf::Clamp01(kFollowRate * Time::deltaTime());
    eye->SetPosition(Vector3(Mathf::Lerp(at.x, target.x, t), Mathf::Lerp(at.y, target.y, t), at.z));
}

}  // namespace lodestar
