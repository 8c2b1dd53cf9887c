#pragma once

#include "mine/FOWSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <memory>

namespace lodestar {

class Camera;
class Shader;

// Draws the fog over its camera's picture through the shader "Image Effects/Fog of War". It switches
// itself off where the renderer cannot draw image effects, and while there is no fog.
class FOWImageEffect : public Component {
public:
    static constexpr const char* kShaderName = "Image Effects/Fog of War";

    // Scene reference; looked up by name when unset.
    const Shader* shader = nullptr;
    Camera* mCam = nullptr;
    Ref<FOWSystem> mFog;
    Matrix4x4 mInverseMVP;
    std::unique_ptr<Material> mMat;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnRenderImage(RenderImage& source, RenderImage& destination) override;
};

}  // namespace lodestar
