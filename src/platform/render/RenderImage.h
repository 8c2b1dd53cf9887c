#pragma once

#include "platform/render/Bitmap.h"

#include <optional>

namespace lodestar {

class Camera;
class RenderContext;
class Renderer;
class Texture;

// One full-frame picture of a camera, handed to the image effects on the camera's object
// (Component::OnRenderImage(source, destination)). An effect reads the source and draws the
// destination, e.g. CopyFrom(source) and then its overlay through context(). An effect that draws
// nothing into the destination passes the source on unchanged.
class RenderImage {
public:
    RenderImage(Renderer& renderer, Texture* texture, const Camera* camera);
    ~RenderImage();
    RenderImage(const RenderImage&) = delete;
    RenderImage& operator=(const RenderImage&) = delete;

    int width() const;
    int height() const;
    Texture* texture() const { return texture_; }
    const Camera* camera() const { return camera_; }

    void CopyFrom(const RenderImage& source);
    // Draws into this picture: world calls as the camera sees the world, screen calls in its pixels.
    RenderContext& context();
    // Its pixels, read back from the backend (slow; none when the backend keeps no pixels).
    std::optional<Bitmap> ReadPixels();

    bool written() const { return written_; }
    void ResetWritten() { written_ = false; }

private:
    friend class RenderContext;
    Renderer& renderer_;
    Texture* texture_;
    const Camera* camera_;
    RenderContext* context_ = nullptr;
    bool written_ = false;
};

}  // namespace lodestar
