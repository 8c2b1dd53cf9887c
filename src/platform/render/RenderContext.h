#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lodestar {

class RenderImage;
class Renderer;

// What a Renderable draws with during one camera's pass (or the screen overlay, without a camera).
// World calls project through the camera; screen calls take pixels with the origin at the
// bottom-left corner of the frame and y upward, like Input and the UI.
class RenderContext {
public:
    RenderContext(Renderer& renderer, const Camera* camera, RenderImage* target);

    Renderer& renderer() const { return renderer_; }
    const Camera* camera() const { return camera_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Screen point (x, y, distance in front) of a world point, as drawn (with camera shake).
    Vector3 WorldToScreen(const Vector3& world) const;
    // Screen pixels per world unit at a distance from the camera.
    float PixelsPerUnitAt(float distance) const;

    // The sprite's pivot lands on position; angle in degrees counter-clockwise; negative scale flips.
    void DrawSprite(const Sprite& sprite, const Vector3& position, float angle = 0.0f,
                    Vector2 scale = Vector2(1.0f, 1.0f), Color tint = Color::white());
    // A world-aligned rectangle of size (units) centred on center, showing texture (or src of it).
    void DrawWorldTexture(Texture& texture, const PixelRect* src, const Vector3& center, Vector2 size,
                          float angle = 0.0f, Color tint = Color::white(), BlendMode blend = BlendMode::Blend,
                          bool flipX = false, bool flipY = false);
    // The same for a bitmap (or src of it): drawn from a whole-scaled copy when it lands on the screen at
    // a whole multiple of its size, which the software renderer copies fastest.
    void DrawWorldBitmap(const std::shared_ptr<const Bitmap>& bitmap, const PixelRect* src, const Vector3& center,
                         Vector2 size, float angle = 0.0f, Color tint = Color::white(), BlendMode blend = BlendMode::Blend,
                         bool flipX = false, bool flipY = false);
    void DrawWorldLine(const Vector3& a, const Vector3& b, Color color);
    void DrawWorldRect(const Rect& rect, float z, Color color, bool filled);

    // An opaque picture may be drawn with BlendMode::None: a scaled copy is far cheaper than a blended one.
    void DrawScreenSprite(const Sprite& sprite, const Rect& rect, Color tint = Color::white(), bool flipX = false,
                          BlendMode blend = BlendMode::Blend);
    // Stretches the middle and keeps the borders (scaled by borderScale) of a nine-slice sprite.
    void DrawScreenSpriteSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color tint = Color::white());
    // Only the part of the sprite inside the fraction of the rectangle (fill bars).
    void DrawScreenSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part01, Color tint = Color::white());
    void DrawScreenTexture(Texture& texture, const PixelRect* src, const Rect& rect, Color tint = Color::white(),
                           BlendMode blend = BlendMode::Blend, float angle = 0.0f);
    void FillScreenRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Blend);
    // Many rectangles of one blend at once (the fog's runs).
    void FillScreenRects(const std::vector<std::pair<Rect, Color32>>& rects, BlendMode blend);
    void DrawScreenLine(Vector2 a, Vector2 b, Color color);
    void DrawText(const std::string& text, const TextStyle& style, const Rect& rect);
    // Limits screen and world drawing to a rectangle of the screen; none lifts the limit.
    void SetClip(const std::optional<Rect>& rect);

private:
    // The screen rectangle of a world quad; false when it is out of view.
    bool ScreenQuad(const Vector3& center, Vector2 size, float angle, Rect& rect, float& screenAngle) const;
    void Bind();
    PixelRect ToBackend(const Rect& r) const;
    Renderer::Piece PieceOf(const PixelRect& src, const Rect& rect) const;
    // Draws pieces of a sprite as one cached picture; false when there is none yet (draw them as they are).
    bool DrawComposite(const Sprite& sprite, const std::vector<Renderer::Piece>& pieces, Color tint, BlendMode blend);
    void DrawTextLayer(Texture& texture, int w, int h, float x, float y, Color color);

    Renderer& renderer_;
    const Camera* camera_;
    RenderImage* target_;
    RenderBackend& backend_;
    int width_, height_;
    Camera::Pose pose_;
};

}  // namespace lodestar
