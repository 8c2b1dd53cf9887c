#include "mine/FOWImageEffect.h"

#include "mine/FOWUpdater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector4.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Shader.h"

namespace lodestar {

void FOWImageEffect::OnEnable() {
    mCam = GetComponent<Camera>();
    // The fog lies in the mine's plane, so the pass needs no depth picture from the camera.
    if (shader == nullptr) shader = Shader::Find(kShaderName);
}

void FOWImageEffect::Start() {
    if (!Graphics::supportsImageEffects() || shader == nullptr || !shader->isSupported()) SetEnabled(false);
}

void FOWImageEffect::OnDisable() { mMat.reset(); }

void FOWImageEffect::OnRenderImage(RenderImage& source, RenderImage& destination) {
    if (!mFog) mFog = FOWUpdater::FindFog();
    if (!mFog || !mFog->enabled() || mCam == nullptr) {
        SetEnabled(false);
        return;
    }
    mInverseMVP = (mCam->projectionMatrix() * mCam->worldToCameraMatrix()).inverse();
    if (mMat == nullptr) mMat = std::make_unique<Material>(shader);
    Vector3 pos = mFog->transform()->position();
    const float wx = static_cast<float>(mFog->worldSize_x), wy = static_cast<float>(mFog->worldSize_y);
    mMat->SetColor("_Unexplored", mFog->unexploredColor);
    mMat->SetColor("_Explored", mFog->exploredColor);
    mMat->SetTexture("_FogTex0", mFog->texture0());
    mMat->SetTexture("_FogTex1", mFog->texture1());
    mMat->SetMatrix("_InverseMVP", mInverseMVP);
    mMat->SetVector("_CamPos", Vector4(mCam->transform()->position(), 0.0f));
    // The mine stands in the x-y plane: the fog maps x and y (a top-down mapping of x and z would put the
    // fog beside the mine), and lies in the plane of the fog object.
    mMat->SetVector("_Params", Vector4(-(pos.x - wx * 0.5f) / wx, -(pos.y - wy * 0.5f) / wy, 1.0f / wx, mFog->blendFactor()));
    mMat->SetFloat("_FogDepth", pos.z);
    Graphics::Blit(source, destination, *mMat);
}

}  // namespace lodestar
