/*
 * Keeps the single node and serves both teleport buttons. TeleportToNode moves the collider
 * remembered by the pad's own trigger, while TeleportToSurface asks the node's TeleportNode
 * component to move the one it remembers. Both refuse when no node stands or the player is dead.
 */
#include "mine/TeleportSurface.h"

#include "mine/TeleportNode.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

// A missing PlayerManager counts as not dead.
bool PlayerDead() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && player->playerDead;
}

}  // namespace

// The earlier node is destroyed first, so the new one takes its place. With no valid prefab, node
// ends up null and the pad offers no teleport.
void TeleportSurface::AddNode(const Vector3& pos) {
    if (node) Destroy(node.get());
    node = nodePrefab.valid() ? Instantiate(nodePrefab, pos, Quaternion::identity()) : nullptr;
}

void TeleportSurface::TeleportToNode() {
    // Only while a node stands (D29) and the character is on the pad: without its collider there is
    // nobody to send.
    if (PlayerDead() || !node || !col) return;
    PlaySfx("Teleport");
    TeleportNode::MoveCharacter(*col, node->transform()->position());
}

void TeleportSurface::TeleportToSurface() {
    if (!node || PlayerDead()) return;
    PlaySfx("Teleport");
    if (auto* teleporter = node->GetComponent<TeleportNode>()) teleporter->TeleportToSurface();
}

void TeleportSurface::OnTriggerEnter(Collider& other) {
    if (!node || !other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowTeleportSurfaceButton();
    col = &other;
}

void TeleportSurface::OnTriggerExit(Collider& other) {
    if (!node || !other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideTeleportSurfaceButton();
    col = nullptr;
}

}  // namespace lodestar
