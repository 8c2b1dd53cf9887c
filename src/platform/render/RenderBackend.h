#pragma once

#include "platform/core/Color32.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace lodestar {

enum class BlendMode { None, Blend, Add, Multiply };

// A rectangle in backend pixels: origin at the top-left corner of the target, y downward.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct FilledRect {
    PixelRect rect;
    Color32 color;
};

// What the Renderer draws with. Coordinates here are the target's pixels with y downward; the
// Renderer converts from the game's screen points (origin bottom-left, y upward).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the frame in pixels (the window's drawable size, or the offscreen surface).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A new frame size and, for a window, full-screen mode; false when the backend cannot take it
    // (the size then stays).
    virtual bool SetResolution(int width, int height, bool fullScreen) = 0;
    virtual bool fullScreen() const = 0;

    // target: the texture can be drawn into (SetTarget), as the frame copies of image effects are.
    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& image) = 0;
    virtual std::unique_ptr<Texture> CreateTargetTexture(int width, int height) = 0;
    virtual void UpdateTexture(Texture& texture, const Bitmap& image) = 0;

    // None draws into the frame.
    virtual void SetTarget(Texture* target) = 0;
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    virtual void Clear(Color32 color) = 0;
    // src in texture pixels (none: whole texture); angle in degrees clockwise around the centre of dst.
    virtual void DrawTexture(Texture& texture, const PixelRect* src, const PixelRect& dst, double angle,
                             Color32 tint, bool flipX, bool flipY, BlendMode blend) = 0;
    virtual void FillRect(const PixelRect& rect, Color32 color, BlendMode blend) = 0;
    // FillRect for each, in order; a backend that keeps its pixels in memory may do them at once.
    virtual void FillRects(const std::vector<FilledRect>& rects, BlendMode blend) {
        for (const FilledRect& r : rects) FillRect(r.rect, r.color, blend);
    }
    virtual void DrawLine(float x0, float y0, float x1, float y1, Color32 color) = 0;

    // Called once the frame is drawn: copies the frame when asked, then shows it.
    virtual void Present() = 0;
    // The current target (the frame, before Present) as drawn so far; false when the backend has no pixels.
    virtual bool ReadPixels(Bitmap& out) = 0;
    // Backends that draw real pixels; tests and text layout ask.
    virtual bool drawsPixels() const = 0;
};

}  // namespace lodestar
