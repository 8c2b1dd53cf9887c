/*
 * Runs a material's shader over a source image to fill a destination, and tells callers whether
 * the current renderer has pixels for such effects.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Material.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace lodestar {

void Graphics::Blit(RenderImage& source, RenderImage& destination, const Material& material) {
    if (material.shader() != nullptr)
        material.shader()->Render(material, source, destination);
    else
        destination.CopyFrom(source);
}

bool Graphics::supportsImageEffects() {
    Renderer* renderer = Renderer::Current();
    // With no current renderer the test stops before the backend is asked.
    return renderer != nullptr && renderer->backend().drawsPixels();
}

}  // namespace lodestar
