#pragma once

#include "platform/render/Sprite.h"

namespace lodestar {

// Scene-wide look: the sky that cameras with the Skybox clear flag draw behind everything.
class RenderSettings {
public:
    static const Sprite& skybox();
    static void SetSkybox(const Sprite& sky);
};

}  // namespace lodestar
