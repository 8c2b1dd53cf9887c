/*
 * Turns world and screen drawing requests into backend calls for one camera and one target, either
 * an image or the frame. World shapes are projected to screen points with y upward, and ToBackend
 * flips them to the backend's downward y just before drawing. Bitmaps, sprites and text get their
 * textures from the renderer's caches, with prescaled or composed copies where the size allows.
 * Bind must come before a backend draw, because the current target is backend state that contexts
 * share.
 */
#include "platform/render/RenderContext.h"

#include "platform/core/Mathf.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

namespace {
Color32 ToColor32(Color c) { return Color32(c); }

// The camera's turn around its view axis, in degrees counter-clockwise.
float RollOf(const Quaternion& q) {
    // Turns the x axis by q and measures where it points in the xy plane: an unturned camera gives
    // (1, 0) and 0 degrees, a quarter turn gives (0, 1) and 90.
    Vector3 right = q * Vector3::right();
    return std::atan2(right.y, right.x) * Mathf::Rad2Deg;
}
}  // namespace

RenderContext::RenderContext(Renderer& renderer, const Camera* camera, RenderImage* target)
    : renderer_(renderer), camera_(camera), target_(target), backend_(renderer.backend()),
      width_(target != nullptr ? target->width() : renderer.width()),
      height_(target != nullptr ? target->height() : renderer.height()) {
    // The pose is read once, so a camera that moves later does not shift what this context draws.
    if (camera_ != nullptr) pose_ = camera_->pose(true);
}

// Selects this context's target and marks an image target as written. Callers reach it only after
// their early returns, so a skipped draw leaves the mark alone.
void RenderContext::Bind() {
    backend_.SetTarget(target_ != nullptr ? target_->texture() : nullptr);
    if (target_ != nullptr) target_->written_ = true;
}

PixelRect RenderContext::ToBackend(const Rect& r) const {
    // The backend wants the top edge measured from the top: in a 720-high target, a rectangle with
    // y 100 and height 50 gets 720 - 150 = 570.
    return {r.x, static_cast<float>(height_) - (r.y + r.height), r.width, r.height};
}

// Scales the camera's 0..1 view position into its pixel rectangle: 0.5 across a rectangle at x 100
// with width 800 lands at 500. z passes through unscaled, and ScreenQuad compares it with the clip
// planes. Without a camera the point comes back unchanged.
Vector3 RenderContext::WorldToScreen(const Vector3& world) const {
    if (camera_ == nullptr) return world;
    Vector3 v = camera_->ProjectFrom(pose_, world);
    Rect pr = camera_->pixelRect();
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

float RenderContext::PixelsPerUnitAt(float distance) const {
    if (camera_ == nullptr) return 1.0f;
    // A 720-pixel view that shows 10 units at this distance gives 72 pixels per unit.
    return camera_->pixelRect().height / camera_->ViewHeightAt(distance);
}

// Finds the screen box of a world quad and its remaining turn, counter-clockwise. A false result
// means there is nothing to draw, and rect and screenAngle must then not be used, since they may
// be unset or half worked out.
bool RenderContext::ScreenQuad(const Vector3& center, Vector2 size, float angle, Rect& rect, float& screenAngle) const {
    if (camera_ == nullptr) return false;
    Vector3 c = WorldToScreen(center);
    if (!camera_->orthographic && (c.z < camera_->nearClipPlane || c.z > camera_->farClipPlane)) return false;
    // Only the turn relative to the camera matters: a quad at 30 degrees seen by a camera rolled
    // 30 degrees is drawn upright.
    screenAngle = angle - RollOf(pose_.rotation);
    if (Mathf::Abs(screenAngle) < 0.01f) {
        // Project the edges themselves, so neighbouring quads meet without seams.
        Vector3 lo = WorldToScreen(center - Vector3(size.x * 0.5f, size.y * 0.5f, 0.0f));
        Vector3 hi = WorldToScreen(center + Vector3(size.x * 0.5f, size.y * 0.5f, 0.0f));
        // Edges are rounded, not sizes: quads spanning 10.4 to 20.4 and 20.4 to 30.6 become 10 to
        // 20 and 20 to 31 and share the edge at 20. One spanning 10.1 to 10.4 gets width 0 and is
        // dropped below.
        float x0 = std::round(lo.x), x1 = std::round(hi.x), y0 = std::round(lo.y), y1 = std::round(hi.y);
        rect = Rect(x0, y0, x1 - x0, y1 - y0);
        screenAngle = 0.0f;
    } else {
        // A turned quad takes one scale from its centre's depth and stays unrounded, because its
        // edges do not follow pixel rows anyway.
        float k = PixelsPerUnitAt(c.z);
        rect = Rect(c.x - size.x * k * 0.5f, c.y - size.y * k * 0.5f, size.x * k, size.y * k);
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    // Turned quads may reach further than their box; a generous margin keeps them.
    float margin = screenAngle == 0.0f ? 0.0f : Mathf::Max(rect.width, rect.height);
    // rect is the box before turning: a 100 by 20 quad turned by 90 degrees reaches 40 beyond it
    // above and below, well inside the margin of 100.
    return !(rect.xMax() + margin < 0 || rect.x - margin > width_ || rect.yMax() + margin < 0 || rect.y - margin > height_);
}

void RenderContext::DrawWorldTexture(Texture& texture, const PixelRect* src, const Vector3& center, Vector2 size,
                                     float angle, Color tint, BlendMode blend, bool flipX, bool flipY) {
    Rect rect;
    float screenAngle = 0.0f;
    if (!ScreenQuad(center, size, angle, rect, screenAngle)) return;
    Bind();
    // Angles here run counter-clockwise and the backend's run clockwise, hence the minus sign.
    backend_.DrawTexture(texture, src, ToBackend(rect), -screenAngle, ToColor32(tint), flipX, flipY, blend);
    ++renderer_.drawCalls;
}

// Draws a bitmap, or the part src of it, from a copy enlarged by a whole number when the quad is
// upright and fits such a scale, and otherwise lets the backend scale and turn the original.
void RenderContext::DrawWorldBitmap(const std::shared_ptr<const Bitmap>& bitmap, const PixelRect* src, const Vector3& center,
                                    Vector2 size, float angle, Color tint, BlendMode blend, bool flipX, bool flipY) {
    if (bitmap == nullptr || bitmap->empty()) return;
    Rect rect;
    float screenAngle = 0.0f;
    if (!ScreenQuad(center, size, angle, rect, screenAngle)) return;
    PixelRect whole{0, 0, static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())};
    PixelRect part = src != nullptr ? *src : whole;
    // A 32-wide part drawn 64 wide gives scale 2 and is exact if the height doubles too. Drawn 70
    // wide it also rounds to 2, but 70 differs from 64, so the original texture is used.
    int scale = static_cast<int>(std::lround(rect.width / part.w));
    bool exact = screenAngle == 0.0f && scale >= 1 && scale <= 8 && Mathf::Abs(rect.width - part.w * scale) < 0.01f &&
                 Mathf::Abs(rect.height - part.h * scale) < 0.01f;
    Texture* texture = nullptr;
    if (exact) {
        texture = renderer_.TextureOf(bitmap, scale, flipX, flipY);
        // The part, mirrored and scaled into the copy.
        float x = flipX ? whole.w - part.x - part.w : part.x, y = flipY ? whole.h - part.y - part.h : part.y;
        // In a 128-wide bitmap a part at x 32 with width 16 lies at 128 - 32 - 16 = 80 once
        // mirrored, and at 160 in a copy of scale 2.
        part = PixelRect{x * scale, y * scale, part.w * scale, part.h * scale};
        // The copy was requested already mirrored, so flipping again in the draw would undo it.
        flipX = flipY = false;
    } else {
        texture = renderer_.TextureOf(bitmap);
    }
    if (texture == nullptr) return;
    Bind();
    backend_.DrawTexture(*texture, &part, ToBackend(rect), -screenAngle, ToColor32(tint), flipX, flipY, blend);
    ++renderer_.drawCalls;
}

// Places a sprite by its pivot. The sign of each scale component becomes a flip and its size
// stretches the picture, so the quad passed on has no negative size.
void RenderContext::DrawSprite(const Sprite& sprite, const Vector3& position, float angle, Vector2 scale, Color tint) {
    if (!sprite.valid()) return;
    Vector2 world = sprite.worldSize();
    float w = world.x * Mathf::Abs(scale.x), h = world.y * Mathf::Abs(scale.y);
    float sx = scale.x < 0 ? -1.0f : 1.0f, sy = scale.y < 0 ? -1.0f : 1.0f;
    // Vector from the pivot to the quad's centre: a pivot of (0.5, 0) on a sprite 4 units high
    // gives (0, 2). A negative scale turns the vector round too, so the sprite mirrors about its
    // pivot.
    Vector3 offset((0.5f - sprite.pivot.x) * w * sx, (0.5f - sprite.pivot.y) * h * sy, 0.0f);
    // The backend turns a picture about its centre, so the offset has to turn as well for the
    // pivot to stay in place.
    if (angle != 0.0f) offset = Quaternion::Euler(0, 0, angle) * offset;
    DrawWorldBitmap(sprite.bitmap, nullptr, position + offset, Vector2(w, h), angle, tint, BlendMode::Blend, sx < 0, sy < 0);
}

void RenderContext::DrawWorldLine(const Vector3& a, const Vector3& b, Color color) {
    if (camera_ == nullptr) return;
    Vector3 sa = WorldToScreen(a), sb = WorldToScreen(b);
    DrawScreenLine(Vector2(sa.x, sa.y), Vector2(sb.x, sb.y), color);
}

// Projects two opposite corners and treats the result as an upright screen rectangle, with its
// edges rounded as in ScreenQuad.
void RenderContext::DrawWorldRect(const Rect& rect, float z, Color color, bool filled) {
    if (camera_ == nullptr) return;
    Vector3 lo = WorldToScreen(Vector3(rect.x, rect.y, z)), hi = WorldToScreen(Vector3(rect.xMax(), rect.yMax(), z));
    Rect screen(std::round(lo.x), std::round(lo.y), std::round(hi.x) - std::round(lo.x), std::round(hi.y) - std::round(lo.y));
    if (filled) {
        FillScreenRect(screen, color);
        return;
    }
    // The outline runs through pixels, not edges: a rectangle at x 10 with width 5 covers pixels
    // 10 to 14, so its right line is at xMax - 1 = 14.
    Vector2 p0(screen.x, screen.y), p1(screen.xMax() - 1, screen.y), p2(screen.xMax() - 1, screen.yMax() - 1),
        p3(screen.x, screen.yMax() - 1);
    DrawScreenLine(p0, p1, color);
    DrawScreenLine(p1, p2, color);
    DrawScreenLine(p2, p3, color);
    DrawScreenLine(p3, p0, color);
}

void RenderContext::DrawScreenTexture(Texture& texture, const PixelRect* src, const Rect& rect, Color tint,
                                      BlendMode blend, float angle) {
    if (rect.width <= 0 || rect.height <= 0 || tint.a <= 0.0f) return;
    // The box says where the picture lands only when it is unturned, so a turned one goes to the
    // backend without this test.
    if (angle == 0.0f && (rect.xMax() < 0 || rect.x > width_ || rect.yMax() < 0 || rect.y > height_)) return;
    Bind();
    backend_.DrawTexture(texture, src, ToBackend(rect), -angle, ToColor32(tint), false, false, blend);
    ++renderer_.drawCalls;
}

// Draws the pieces as one texture built at their final size. Piece positions are backend pixels
// with y downward. False means the renderer gave no composite and the caller must draw by itself;
// true also covers an empty list and pieces outside the target, where there is nothing left to do.
bool RenderContext::DrawComposite(const Sprite& sprite, const std::vector<Renderer::Piece>& pieces, Color tint, BlendMode blend) {
    if (pieces.empty()) return true;
    int x0 = pieces[0].x, y0 = pieces[0].y, x1 = x0, y1 = y0;
    for (const Renderer::Piece& p : pieces) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + p.w);
        y1 = std::max(y1, p.y + p.h);
    }
    if (x1 <= 0 || y1 <= 0 || x0 >= width_ || y0 >= height_) return true;
    std::vector<Renderer::Piece> placed = pieces;
    // Positions become relative to the common top-left corner: pieces at (300, 200) and (340, 200)
    // turn into (0, 0) and (40, 0). A panel moved by whole pixels thus asks for the same
    // composite.
    for (Renderer::Piece& p : placed) {
        p.x -= x0;
        p.y -= y0;
    }
    Texture* texture = renderer_.CompositeOf(sprite.bitmap, placed, x1 - x0, y1 - y0);
    if (texture == nullptr) return false;
    Bind();
    backend_.DrawTexture(*texture, nullptr,
                         PixelRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                                   static_cast<float>(y1 - y0)},
                         0.0, ToColor32(tint), false, false, blend);
    ++renderer_.drawCalls;
    return true;
}

Renderer::Piece RenderContext::PieceOf(const PixelRect& src, const Rect& rect) const {
    // Placed as the backend places a scaled copy: each edge truncated.
    const PixelRect d = ToBackend(rect);
    // Position and size are cut separately: x 10.6 with width 20.6 becomes 10 and 20, so the piece
    // ends at 30.
    return {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h),
            static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
}

void RenderContext::DrawScreenSprite(const Sprite& sprite, const Rect& rect, Color tint, bool flipX, BlendMode blend) {
    if (!sprite.valid()) return;
    Texture* texture = renderer_.TextureOf(sprite.bitmap);
    if (texture == nullptr || rect.width <= 0 || rect.height <= 0 || tint.a <= 0.0f) return;
    // A scaled copy is drawn from a picture of the size it lands at, once that size holds.
    const PixelRect whole{0, 0, static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
    const Renderer::Piece piece = PieceOf(whole, rect);
    const bool scaled = piece.w != piece.srcW || piece.h != piece.srcH;
    // A piece carries no mirroring, so flipped sprites skip the composite. When DrawComposite
    // returns false, the scaled draw below takes over.
    if (scaled && !flipX && piece.w > 0 && piece.h > 0 && DrawComposite(sprite, {piece}, tint, blend)) return;
    Bind();
    backend_.DrawTexture(*texture, nullptr, ToBackend(rect), 0.0, ToColor32(tint), flipX, false, blend);
    ++renderer_.drawCalls;
}

// Shows a cut-out of the sprite at the place it would have in the full rectangle, so the picture
// is cropped and not squeezed.
void RenderContext::DrawScreenSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, Color tint) {
    if (!sprite.valid() || part.width <= 0 || part.height <= 0) return;
    Texture* texture = renderer_.TextureOf(sprite.bitmap);
    if (texture == nullptr) return;
    float w = static_cast<float>(sprite.width()), h = static_cast<float>(sprite.height());
    // part is in 0..1 from the bottom-left; texture rows run from the top.
    PixelRect src{part.x * w, (1.0f - part.yMax()) * h, part.width * w, part.height * h};
    // The same fractions cut source and target: part (0, 0, 1, 0.25) of a 64-high sprite reads
    // texture rows 48 to 64 and fills the bottom quarter of rect.
    Rect dst(rect.x + part.x * rect.width, rect.y + part.y * rect.height, part.width * rect.width, part.height * rect.height);
    DrawScreenTexture(*texture, &src, dst, tint);
}

// Draws a sprite as a three by three grid: corners take the border size times borderScale, edges
// stretch along one axis and the middle along both.
void RenderContext::DrawScreenSpriteSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color tint) {
    if (!sprite.valid()) return;
    Texture* texture = renderer_.TextureOf(sprite.bitmap);
    if (texture == nullptr) return;
    float sw = static_cast<float>(sprite.width()), sh = static_cast<float>(sprite.height());
    float l = sprite.borderLeft, r = sprite.borderRight, t = sprite.borderTop, b = sprite.borderBottom;
    float dl = std::round(l * borderScale), dr = std::round(r * borderScale), dt = std::round(t * borderScale),
          db = std::round(b * borderScale);
    // A rectangle smaller than its borders shrinks them evenly.
    float fx = dl + dr > rect.width ? rect.width / (dl + dr) : 1.0f;
    float fy = dt + db > rect.height ? rect.height / (dt + db) : 1.0f;
    // Two 20-point borders in a width of 30 get fx = 0.75 and shrink to 15 each, which leaves the
    // middle column with no width.
    dl *= fx; dr *= fx; dt *= fy; db *= fy;
    float srcX[4] = {0, l, sw - r, sw}, srcY[4] = {0, t, sh - b, sh};
    float dstX[4] = {rect.x, rect.x + dl, rect.xMax() - dr, rect.xMax()};
    // Listed from top to bottom to match the texture rows in srcY, so the lower edge of row j is
    // dstTop[j + 1].
    float dstTop[4] = {rect.yMax(), rect.yMax() - dt, rect.y + db, rect.y};
    std::vector<std::pair<PixelRect, Rect>> parts;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            PixelRect src{srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j]};
            Rect dst(dstX[i], dstTop[j + 1], dstX[i + 1] - dstX[i], dstTop[j] - dstTop[j + 1]);
            // Drops cells of a missing border or a fully shrunk middle.
            if (src.w <= 0 || src.h <= 0 || dst.width <= 0 || dst.height <= 0) continue;
            parts.emplace_back(src, dst);
        }
    }
    // The nine parts as one picture, once the panel's size holds: one unscaled copy instead of nine scaled.
    std::vector<Renderer::Piece> pieces;
    for (const auto& [src, dst] : parts) {
        Renderer::Piece piece = PieceOf(src, dst);
        // A part under one pixel is cut to zero and left out of the composite, but it stays in
        // parts for the separate draws.
        if (piece.w > 0 && piece.h > 0) pieces.push_back(piece);
    }
    if (tint.a > 0.0f && DrawComposite(sprite, pieces, tint, BlendMode::Blend)) return;
    // Reached when there is no composite. With zero alpha, DrawScreenTexture returns at once for
    // each part.
    for (const auto& [src, dst] : parts) DrawScreenTexture(*texture, &src, dst, tint);
}

void RenderContext::FillScreenRect(const Rect& rect, Color color, BlendMode blend) {
    if (rect.width <= 0 || rect.height <= 0) return;
    Bind();
    // Blending an opaque colour gives that colour, so the fill can overwrite the pixels without
    // mixing.
    backend_.FillRect(ToBackend(rect), ToColor32(color), color.a >= 1.0f && blend == BlendMode::Blend ? BlendMode::None : blend);
    ++renderer_.drawCalls;
}

// Fills many rectangles with one backend call, counted as one draw. Unlike FillScreenRect, it
// passes the blend mode on as given, even for opaque colours.
void RenderContext::FillScreenRects(const std::vector<std::pair<Rect, Color32>>& rects, BlendMode blend) {
    std::vector<FilledRect> filled;
    filled.reserve(rects.size());
    for (const auto& [rect, color] : rects)
        if (rect.width > 0 && rect.height > 0) filled.push_back({ToBackend(rect), color});
    if (filled.empty()) return;
    Bind();
    backend_.FillRects(filled, blend);
    ++renderer_.drawCalls;
}

void RenderContext::DrawScreenLine(Vector2 a, Vector2 b, Color color) {
    Bind();
    // A line end names a pixel, not an edge, so the flip uses height - 1: in a 720-high target y 0
    // is row 719.
    float h = static_cast<float>(height_) - 1.0f;
    backend_.DrawLine(a.x, h - a.y, b.x, h - b.y, ToColor32(color));
    ++renderer_.drawCalls;
}

// Rounds the position so that the text's pixels fall on whole target pixels and are not smeared
// between two.
void RenderContext::DrawTextLayer(Texture& texture, int w, int h, float x, float y, Color color) {
    // The colour is in the picture; only the alpha is applied here.
    DrawScreenTexture(texture, nullptr, Rect(std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)),
                      Color(1, 1, 1, color.a));
}

// Fetches the text as cached pictures, places the fill layer by the alignment, then draws shadow,
// outline and fill from back to front. A text colour with zero alpha hides all three.
void RenderContext::DrawText(const std::string& text, const TextStyle& style, const Rect& rect) {
    if (text.empty() || style.color.a <= 0.0f) return;
    TextCache& cache = renderer_.text();
    int wrap = style.wrap ? static_cast<int>(rect.width) : 0;
    const int size = style.shrinkToFit ? cache.FittingSize(text, style.size, style.bold, style.outline, style.wrap,
                                                           static_cast<int>(rect.width), static_cast<int>(rect.height))
                                       : style.size;
    auto layer = [&](int outline, Color c) { return cache.Get(text, size, style.bold, outline, wrap, style.alignment, Color32(c)); };
    const TextCache::Entry* fill = layer(0, style.color);
    if (fill == nullptr) return;
    float w = static_cast<float>(fill->width), h = static_cast<float>(fill->height);
    // Starts at the upper left, which the default cases keep; the first switch moves x and the
    // second y. With a rect at y 100, 40 high, and text 20 high, y is 120 for upper, 110 for
    // middle and 100 for lower.
    float x = rect.x, y = rect.yMax() - h;
    switch (style.alignment) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
            x = rect.x + (rect.width - w) * 0.5f; break;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            x = rect.xMax() - w; break;
        default: break;
    }
    switch (style.alignment) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight:
            y = rect.y + (rect.height - h) * 0.5f; break;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight:
            y = rect.y; break;
        default: break;
    }
    // The shadow's alpha is multiplied by the text's, so both fade together: 0.5 and 0.5 give
    // 0.25.
    if (style.shadow) {
        if (const TextCache::Entry* shadow = layer(0, style.shadowColor))
            DrawTextLayer(*shadow->texture, shadow->width, shadow->height, x + style.shadowOffset.x, y + style.shadowOffset.y,
                          Color(1, 1, 1, style.shadowColor.a * style.color.a));
    }
    if (style.outline > 0) {
        // Centres the larger outline picture on the fill: with outline 2, a 20-high fill and a
        // 24-high outline layer, y moves by -4 + 2 = -2, which leaves 2 points below and above.
        if (const TextCache::Entry* outline = layer(style.outline, style.outlineColor))
            DrawTextLayer(*outline->texture, outline->width, outline->height, x - style.outline,
                          y - (outline->height - fill->height) + style.outline, Color(1, 1, 1, style.outlineColor.a * style.color.a));
    }
    DrawTextLayer(*fill->texture, fill->width, fill->height, x, y, style.color);
}

// Binds first, so the clip is set while this context's target is the current one. This marks an
// image target as written even if no draw follows.
void RenderContext::SetClip(const std::optional<Rect>& rect) {
    Bind();
    if (rect)
        backend_.SetClip(ToBackend(*rect));
    else
        backend_.SetClip(std::nullopt);
}

}  // namespace lodestar
