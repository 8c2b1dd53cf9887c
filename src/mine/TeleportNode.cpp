/*
 * Remembers the collider standing on the node between trigger enter and exit, and sends it to the
 * TeleportSurface pad on request. With nobody on the node, or no pad in the scene, the request
 * does nothing. MoveCharacter carries out the move for both directions.
 */
#include "mine/TeleportNode.h"

#include "mine/TeleportSurface.h"
#include "movement/Platform.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

void TeleportNode::TeleportToSurface() {
    TeleportSurface* surface = Singleton<TeleportSurface>::Instance();
    if (!col || surface == nullptr) return;
    MoveCharacter(*col, surface->transform()->position());
}

void TeleportNode::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowTeleportNodeButton();
    col = &other;
}

void TeleportNode::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideTeleportNodeButton();
    col = nullptr;
}

void TeleportNode::MoveCharacter(Collider& character, const Vector3& position) {
    Transform* body = character.transform();
    if (Transform* parent = body->parent()) {
        PlayerManager* player = Singleton<PlayerManager>::Instance();
        Platform* platform = parent->gameObject()->GetComponent<Platform>();
        // Letting go comes before the move, so the platform no longer carries the character when
        // the new position is set. A parent without a Platform component is left attached.
        if (player != nullptr && player->controller && platform != nullptr) player->controller->Unparent(*platform);
    }
    body->SetPosition(position);
}

}  // namespace lodestar
