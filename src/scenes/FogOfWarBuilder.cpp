#include "scenes/FogOfWarBuilder.h"

#include "mine/FOWImageEffect.h"
#include "mine/FOWSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

namespace lodestar {

void FogOfWarBuilder::PlaceOverMine(FOWSystem& fog, const Vector3& mineTopLeft) {
    // 256 x 256 cells cover the widest (128) and deepest (160) mine.
    fog.worldSize_x = fog.worldSize_y = fog.max_x = 256;
    // No revealer of the mine looks by line of sight, so the height grid needs no casts.
    fog.raycastMask = LayerMask::Nothing;
    // Texel (x, y) is centred on origin + (x, y), origin = position - half the world; cell (r, c) is
    // centred on topLeft + (c + 0.5, -r - 0.5) and is texel (c, worldSize_y - 1 - r).
    Vector3 position(mineTopLeft.x + 0.5f + fog.worldSize_x * 0.5f, mineTopLeft.y + 0.5f - fog.worldSize_y * 0.5f,
                     mineTopLeft.z);
    fog.transform()->SetPosition(position);
}

FOWImageEffect* FogOfWarBuilder::AddDisplay(Camera& camera) {
    return camera.gameObject()->AddComponent<FOWImageEffect>();
}

}  // namespace lodestar
