#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace lodestar {

class Camera;

// Draws the frame in the engine's render step: every enabled camera by rising depth (clear, the
// renderables it sees, then the image effects on its object), then the screen-space overlays
// (canvases) by rising sorting order, then presents.
class Renderer : public EngineSystem {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    // The current engine's renderer, or none.
    static Renderer* Current();

    RenderBackend& backend() { return *backend_; }
    int width() const { return backend_->width(); }
    int height() const { return backend_->height(); }
    TextCache& text() { return *text_; }

    // The texture of a bitmap, uploaded on first use and again whenever the bitmap changes. With a
    // whole scale above 1 or a flip, of a copy made so: the software renderer copies those pixel for
    // pixel, much faster than it stretches or turns them.
    Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap, int scale = 1, bool flipX = false, bool flipY = false);

    // A part of a bitmap (srcX..srcH, in its pixels) stretched into a place (x..h) of a picture.
    struct Piece {
        int srcX, srcY, srcW, srcH, x, y, w, h;
    };
    // A width x height picture of pieces of a bitmap, each stretched by nearest pixel as the software
    // renderer samples a scaled copy, so that copying it unscaled shows what copying the pieces scaled
    // would, at a fraction of the cost. Made once a layout has been asked for two frames running (a
    // size that changes every frame is not worth a picture), remade when the bitmap changes; none
    // until then.
    Texture* CompositeOf(const std::shared_ptr<const Bitmap>& bitmap, const std::vector<Piece>& pieces, int width, int height);

    void Render() override;
    void EndFrame() override;

    // Keeps a copy of every frame before it is shown, so the last one can be saved (--screenshot).
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    // The last kept frame; empty when none was kept.
    const Bitmap& lastFrame() const { return lastFrame_; }
    // The frame as it stands (reads the backend); empty when the backend has no pixels.
    Bitmap CaptureFrame();
    bool SaveScreenshot(const std::filesystem::path& path);
    // Writes a PNG of this frame to `path` once it is drawn; a failure is logged.
    void SaveScreenshotOfThisFrame(const std::filesystem::path& path) { framesToSave_.push_back(path); }

    // Draw calls of the last frame.
    int drawCalls = 0;

private:
    struct CachedTexture {
        std::weak_ptr<const Bitmap> bitmap;
        std::unique_ptr<Texture> texture;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    struct CopyKey {
        const Bitmap* bitmap;
        int scale;
        bool flipX, flipY;
        bool operator<(const CopyKey& o) const {
            return std::tie(bitmap, scale, flipX, flipY) < std::tie(o.bitmap, o.scale, o.flipX, o.flipY);
        }
    };

    struct CompositeKey {
        const Bitmap* bitmap;
        int width, height;
        std::vector<int> pieces;
        bool operator<(const CompositeKey& o) const {
            return std::tie(bitmap, width, height, pieces) < std::tie(o.bitmap, o.width, o.height, o.pieces);
        }
    };

    void RenderCamera(Camera& camera);
    void DrawWorld(Camera& camera, class RenderImage* target);
    void ClearView(Camera& camera, class RenderImage* target);
    Texture* FrameTexture(int index);

    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<TextCache> text_;
    std::unordered_map<const Bitmap*, CachedTexture> textures_;
    std::map<CopyKey, CachedTexture> copies_;
    std::map<CompositeKey, CachedTexture> composites_;
    std::unique_ptr<Texture> frameTextures_[2];
    bool keepFrames_ = false;
    Bitmap lastFrame_;
    std::vector<std::filesystem::path> framesToSave_;
    uint64_t frames_ = 0;
};

}  // namespace lodestar
