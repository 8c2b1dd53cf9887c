#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class GameObject;

// The teleporter's pad on the surface, joined with the one node placed in the mine.
class TeleportSurface : public Singleton<TeleportSurface> {
public:
    // The node object.
    Prefab nodePrefab;
    // The one placed node, or none.
    Ref<GameObject> node;

    // Puts the node at a world position (a cell's centre), in place of the earlier one.
    void AddNode(const Vector3& pos);
};

}  // namespace lodestar
