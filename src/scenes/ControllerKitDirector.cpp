/*
 * Keeps a scene's tanks, read-outs and camera current once a frame, after the ordinary updates.
 * LateUpdate tops up the air first, so the percentage written next is the topped-up one, and moves
 * the camera last. References are tested before use, so a scene may leave some unset.
 */
#include "scenes/ControllerKitDirector.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollControl.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"
#include "scenes/CaveScene.h"

#include <fmt/format.h>

namespace lodestar {

void ControllerKitDirector::Start() { Follow(true); }

void ControllerKitDirector::LateUpdate() {
    // The chaser's steps draw on the miner's air too.
    CaveScene::TopUpTanks();
    ShowReadouts();
    Follow(false);
}

void ControllerKitDirector::ShowReadouts() {
    const int left = health ? health->Health() : 0;
    // Heart i shows while i is below the health left: at 2, hearts 0 and 1 are on and later ones
    // off.
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->SetActive(static_cast<int>(i) < left);
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (airText && player != nullptr && player->o2Tank)
        airText->text = fmt::format("AIR {:.0f}%", player->o2Tank->GetO2RemainingPercentage());
    if (!deathText) return;
    if (player == nullptr || !player->playerDead) {
        deathText->text.clear();
    } else {
        // Clamped, so a count past the limit reads as none left; a limit of 3 with 1 used gives 2.
        const int swipes = fling ? Mathf::Max(0, fling->swipeCountLimit - fling->swipeCount) : 0;
        deathText->text = swipes > 0 ? fmt::format("DEAD - SWIPE TO FLING THE MINER ({} LEFT)", swipes)
                                     : std::string("DEAD - NO SWIPES LEFT");
    }
}

void ControllerKitDirector::Follow(bool snap) {
    if (!view || !character) return;
    const Vector3 target = model && model->ragdollEnabled() && model->root ? model->root->position()
                                                                            : character->transform()->position();
    CaveScene::Follow(*view, target, caveMin, caveMax, snap);
}

}  // namespace lodestar
