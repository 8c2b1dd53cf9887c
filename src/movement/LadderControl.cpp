/*
 * Works out the height at which the climb over the top begins and, when the ladder is destroyed,
 * frees the player characters parented to its pieces.
 */
#include "movement/LadderControl.h"

#include "movement/Ladder.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace lodestar {

float LadderControl::LedgeClimbHeight() const { return transform()->position().y + ledgeClimbOffset; }

bool LadderControl::ShouldPlayLedgeClimb(const RaycastCharacterController& character) const {
    if (disableLedgeClimb) return false;
    // With the origin at y 2 and an offset of 3, a character at 5 does not climb over yet; one at
    // 5.1 does.
    return character.transform()->position().y > LedgeClimbHeight();
}

void LadderControl::OnDestroy() {
    // Going with the whole scene, the character goes too.
    if (!gameObject()->scene()->isLoaded()) return;
    Transform* ladder = transform();
    for (int i = 0; i < ladder->childCount(); ++i) {
        Transform* piece = ladder->GetChild(i);
        auto* ladderPiece = piece->gameObject()->GetComponent<Ladder>();
        if (ladderPiece == nullptr) continue;
        // Runs backwards because Unparent may take the rider out of this child list; the lower
        // indices still to visit stay valid.
        for (int k = piece->childCount() - 1; k >= 0; --k) {
            GameObject* rider = piece->GetChild(k)->gameObject();
            if (!rider->CompareTag("Player")) continue;
            if (auto* character = rider->GetComponent<RaycastCharacterController>()) character->Unparent(*ladderPiece);
        }
    }
}

}  // namespace lodestar
