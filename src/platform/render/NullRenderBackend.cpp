/*
 * Hands out textures that have a width and a height but no pixels, so code that asks a texture for
 * its size still works.
 */
#include "platform/render/NullRenderBackend.h"

namespace lodestar {

namespace {
class NullTexture : public Texture {
public:
    NullTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

private:
    int w_, h_;
};
}  // namespace

std::unique_ptr<Texture> NullRenderBackend::CreateTexture(const Bitmap& image) {
    // Only the size is taken from the bitmap.
    return std::make_unique<NullTexture>(image.width(), image.height());
}

std::unique_ptr<Texture> NullRenderBackend::CreateTargetTexture(int width, int height) {
    return std::make_unique<NullTexture>(width, height);
}

}  // namespace lodestar
