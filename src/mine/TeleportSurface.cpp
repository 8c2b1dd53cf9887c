#include "mine/TeleportSurface.h"

#include "platform/core/GameObject.h"

namespace lodestar {

void TeleportSurface::AddNode(const Vector3& pos) {
    if (node) Object::Destroy(node.get());
    node = nodePrefab.valid() ? Instantiate(nodePrefab, pos, Quaternion::identity()) : nullptr;
}

}  // namespace lodestar
