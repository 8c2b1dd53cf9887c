/*
 * Hands the fog's current state to the shaders once a frame, after looking up a fog and keeping it
 * for later frames.
 */
#include "mine/FOWUpdater.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector4.h"
#include "platform/render/Shader.h"

namespace lodestar {

FOWSystem* FOWUpdater::FindFog() {
    if (FOWSystem::instance) return FOWSystem::instance.get();
    return Object::FindObjectOfType<FOWSystem>();
}

void FOWUpdater::LateUpdate() {
    if (!mFog) mFog = FindFog();
    if (!mFog || !mFog->enabled()) {
        // Nothing in this class switches it back on.
        SetEnabled(false);
        return;
    }
    Vector3 pos = mFog->transform()->position();
    const float wx = static_cast<float>(mFog->worldSize_x), wy = static_cast<float>(mFog->worldSize_y);
    ShaderProperties& globals = Shader::globals();
    globals.SetColor("_Unexplored", unexploredColor);
    globals.SetColor("_Explored", exploredColor);
    // The first two values are minus the fog's lower edges, in fog widths: centred on x = 0 gives
    // 0.5, centred half a width further gives 0.
    globals.SetVector("_Params", Vector4(-(pos.x - wx * 0.5f) / wx, -(pos.z - wy * 0.5f) / wy, 1.0f / wx, mFog->blendFactor()));
    globals.SetTexture("_FogTex0", mFog->texture0());
    globals.SetTexture("_FogTex1", mFog->texture1());
}

}  // namespace lodestar
