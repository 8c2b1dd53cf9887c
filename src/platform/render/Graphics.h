#pragma once

namespace lodestar {

class Material;
class RenderImage;

// Drawing for image effects.
class Graphics {
public:
    // Draws source into destination through the material's shader; without a shader, copies it.
    static void Blit(RenderImage& source, RenderImage& destination, const Material& material);
    // Image effects need a renderer that keeps pixels (not the null renderer, not without one).
    static bool supportsImageEffects();
};

}  // namespace lodestar
