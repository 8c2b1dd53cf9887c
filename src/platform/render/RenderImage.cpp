/*
 * A picture that image effects read and draw, wrapping a texture, or the frame itself when the
 * texture is null. Its drawing context is made on the first request, kept for later ones and freed
 * with the picture.
 */
#include "platform/render/RenderImage.h"

#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace lodestar {

RenderImage::RenderImage(Renderer& renderer, Texture* texture, const Camera* camera)
    : renderer_(renderer), texture_(texture), camera_(camera) {}

RenderImage::~RenderImage() { delete context_; }

int RenderImage::width() const { return texture_ != nullptr ? texture_->width() : renderer_.width(); }
int RenderImage::height() const { return texture_ != nullptr ? texture_->height() : renderer_.height(); }

RenderContext& RenderImage::context() {
    if (context_ == nullptr) context_ = new RenderContext(renderer_, camera_, this);
    return *context_;
}

void RenderImage::CopyFrom(const RenderImage& source) {
    // A source without a texture has nothing to copy from, and a picture cannot be drawn onto
    // itself. Either way written_ stays as it was, so the renderer does not swap on account of
    // this call.
    if (source.texture_ == nullptr || &source == this) return;
    RenderBackend& backend = renderer_.backend();
    backend.SetTarget(texture_);
    backend.DrawTexture(*source.texture_, nullptr, PixelRect{0, 0, static_cast<float>(width()), static_cast<float>(height())},
                        0.0, Color32(255, 255, 255, 255), false, false, BlendMode::None);
    written_ = true;
}

std::optional<Bitmap> RenderImage::ReadPixels() {
    renderer_.backend().SetTarget(texture_);
    Bitmap out;
    if (!renderer_.backend().ReadPixels(out)) return std::nullopt;
    return out;
}

}  // namespace lodestar
