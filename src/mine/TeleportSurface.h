#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Collider;
class GameObject;

// The teleporter's pad on the surface, joined with the one node placed in the mine. Standing on the
// pad while a node exists offers the heads-up display's surface teleport button, which sends the
// character down to the node.
class TeleportSurface : public Singleton<TeleportSurface> {
public:
    // The node object, carrying a TeleportNode.
    Prefab nodePrefab;
    // The one placed node, or none.
    Ref<GameObject> node;
    // The character's collider while it stands on the pad.
    Ref<Collider> col;

    // Puts the node at a world position (a cell's centre), in place of the earlier one.
    void AddNode(const Vector3& pos);
    // The surface teleport button.
    void TeleportToNode();
    // The node teleport button: the node sends the character standing on it up to the pad.
    void TeleportToSurface();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lodestar
