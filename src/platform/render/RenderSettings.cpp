/*
 * Holds one sky sprite for the whole program, made on first use and replaced by assignment.
 */
#include "platform/render/RenderSettings.h"

namespace lodestar {

namespace {
Sprite& Sky() {
    static Sprite sky;
    return sky;
}
}  // namespace

const Sprite& RenderSettings::skybox() { return Sky(); }
void RenderSettings::SetSkybox(const Sprite& sky) { Sky() = sky; }

}  // namespace lodestar
