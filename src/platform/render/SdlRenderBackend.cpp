/*
 * Draws through SDL's 2D renderer, either to a resizable window or to an offscreen surface in
 * software. The create functions build the object step by step and return null on failure. Draw
 * calls set the blend and colour they need, while the target and clip last until changed; both are
 * also remembered here, because FillRects and ReadPixels depend on them. Upright copies are
 * trimmed to the viewport before SDL sees them, and multiplied fills on a software target are
 * worked out directly on its pixels.
 */
#include "platform/render/SdlRenderBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace lodestar {

namespace {
// Every texture is kept in the frame's own format, so the software renderer copies without converting.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Packs by value, not by byte, so the result fits the format on any byte order: opaque red becomes
// 0xffff0000.
void ToArgb(const Bitmap& image, std::vector<Uint32>& out) {
    out.resize(image.pixels().size());
    for (size_t i = 0; i < out.size(); ++i) {
        const Color32& c = image.pixels()[i];
        out[i] = (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
    }
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        case BlendMode::Blend: return SDL_BLENDMODE_BLEND;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    }
    // Reached only by a value outside the cases above.
    return SDL_BLENDMODE_BLEND;
}

// SDL's software renderer scales the whole source of a scaled copy that crosses the viewport's edge
// into a temporary surface first, so a tile span reaching far off screen cost many screens of pixels.
// Trims an upright copy to the whole source pixels that reach the viewport, keeping their places on
// screen; false when nothing of it is in view.
bool TrimToViewport(const SDL_Rect& view, SDL_Rect& src, SDL_FRect& dst) {
    // Works on one axis: from and size are source pixels, at and length their place on screen.
    // With 10 pixels drawn 100 long at -35 in a view 50 wide, a pixel covers 10, so pixels 3 to 8
    // are kept, now 60 long at -5. Size must not be zero, because it divides.
    const auto trim = [](float viewStart, float viewEnd, int& from, int& size, float& at, float& length) {
        const float perPixel = length / static_cast<float>(size);
        const float visibleStart = std::max(at, viewStart), visibleEnd = std::min(at + length, viewEnd);
        if (visibleStart >= visibleEnd) return false;
        // Rounding down here and up below keeps pixels that are only partly in view; cutting them
        // would shift or squeeze the picture at the edge.
        const int first = std::max(from, from + static_cast<int>(std::floor((visibleStart - at) / perPixel)));
        const int last = std::min(from + size, from + static_cast<int>(std::ceil((visibleEnd - at) / perPixel)));
        at += static_cast<float>(first - from) * perPixel;
        length = static_cast<float>(last - first) * perPixel;
        from = first;
        size = last - first;
        return size > 0;
    };
    // Copies are placed from the viewport's own corner.
    return trim(0.0f, static_cast<float>(view.w), src.x, src.w, dst.x, dst.w) &&
           trim(0.0f, static_cast<float>(view.h), src.y, src.h, dst.y, dst.h);
}
// v / 255 rounded down, for v up to 255 * 255: SDL's multiplied fill rounds so.
constexpr uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Each colour channel of count ARGB pixels times the colour's; the alpha stays.
void MultiplyRow(uint32_t* row, int count, Color32 c) {
    // Shared by both loops: the wide one takes groups of four and the plain one the rest, so 10
    // pixels go as 8 and 2.
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time, as 16-bit lanes (blue, green, red, alpha in memory).
    const __m128i factor = _mm_setr_epi16(c.b, c.g, c.r, 255, c.b, c.g, c.r, 255), zero = _mm_setzero_si128(),
                  one = _mm_set1_epi16(1);
    const auto times = [&](__m128i lanes) {
        // The largest product, 255 * 255 = 65025, fits an unsigned 16-bit lane, and so does the
        // sum below, 65025 + 1 + 254. Alpha is multiplied by 255 and divided by 255 again, which
        // leaves it unchanged.
        const __m128i v = _mm_mullo_epi16(lanes, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        // Interleaving with zero widens the bytes to 16 bits, two pixels to a half. The results
        // are at most 255, so packing them back loses nothing.
        const __m128i out = _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
    }
#endif
    for (; x < count; ++x) {
        const uint32_t p = row[x];
        // A channel of 200 times 128 is 25600, and (25600 + 1 + 100) >> 8 gives 100, the same as
        // 25600 / 255 rounded down. Both loops must round alike, or the last pixels of a row would
        // differ from the others.
        row[x] = (p & 0xff000000u) | (Div255(((p >> 16) & 0xff) * c.r) << 16) | (Div255(((p >> 8) & 0xff) * c.g) << 8) |
                 Div255((p & 0xff) * c.b);
    }
}
}  // namespace

SdlTexture::~SdlTexture() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // pixel art stays crisp
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (backend->window_ == nullptr) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // The loop paces itself to 60 frames a second, so no vsync (it could halve the rate on some displays).
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // A machine without a usable accelerated driver still gets a picture, only drawn in software.
    if (backend->renderer_ == nullptr)
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (backend->renderer_ == nullptr) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend->renderer_, &info) == 0) {
        Log::Info(std::string("Renderer: ") + info.name);
        // Taken from what SDL reports, since the first request may also end in a software driver.
        // FillRects uses it to choose its path.
        backend->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    backend->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (backend->surface_ == nullptr) {
        Log::Error(std::string("Cannot create the offscreen frame: ") + SDL_GetError());
        return nullptr;
    }
    // Kept apart from the surface's own size, because SetResolution may later use only a part of
    // the surface.
    backend->frameWidth_ = width;
    backend->frameHeight_ = height;
    backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
    if (backend->renderer_ == nullptr) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    backend->software_ = true;
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
    // The renderer goes before the surface or window it draws on. Destroying it also frees its
    // textures, so SdlTexture objects must be gone by then; Renderer's destructor clears its own
    // first.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

int SdlRenderBackend::width() const {
    if (surface_ != nullptr) return frameWidth_;
    int w = 0, h = 0;
    // Asked for each time and in pixels, so a resized window or a high-density display gives the
    // right size.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    if (surface_ != nullptr) return frameHeight_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool SdlRenderBackend::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return false;
    if (surface_ != nullptr) {
        // The surface cannot grow. One created at 1280 x 720 refuses 1920 x 1080, while 640 x 360
        // uses its top-left corner.
        if (width > surface_->w || height > surface_->h) return false;
        // Drawing, clipping and reading all keep to the viewport.
        SDL_Rect view{0, 0, width, height};
        SDL_RenderSetViewport(renderer_, &view);
        frameWidth_ = width;
        frameHeight_ = height;
        return true;
    }
    // The window's size is in screen units, which may be larger than pixels on a high-density display.
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    // A window 800 units wide that shows 1600 pixels gives 0.5, so a request for 1280 pixels sets
    // 640 units. A width of zero pixels would divide by zero and counts as one to one.
    float unitsPerPixel = pixelW > 0 ? static_cast<float>(windowW) / static_cast<float>(pixelW) : 1.0f;
    SDL_SetWindowSize(window_, static_cast<int>(width * unitsPerPixel), static_cast<int>(height * unitsPerPixel));
    // Full screen takes the display mode closest to the window's new size.
    if (fullScreen != this->fullScreen() &&
        SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN : 0) != 0) {
        Log::Error(std::string("Cannot change the full-screen mode: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderBackend::fullScreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::unique_ptr<Texture> SdlRenderBackend::CreateTexture(const Bitmap& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (t == nullptr) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<SdlTexture>(t, image.width(), image.height());
    UpdateTexture(*texture, image);
    return texture;
}

std::unique_ptr<Texture> SdlRenderBackend::CreateTargetTexture(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t == nullptr) {
        Log::Error(std::string("Cannot create a frame texture: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlTexture>(t, width, height);
}

void SdlRenderBackend::UpdateTexture(Texture& texture, const Bitmap& image) {
    // The cast holds only for textures this backend created.
    auto& t = static_cast<SdlTexture&>(texture);
    // A bitmap of another size is ignored without a message, so the caller has to create a new
    // texture for it.
    if (image.width() != t.width() || image.height() != t.height()) return;
    std::vector<Uint32> argb;
    ToArgb(image, argb);
    SDL_UpdateTexture(t.sdl(), nullptr, argb.data(), image.width() * 4);
}

void SdlRenderBackend::SetTarget(Texture* target) {
    // target_ must match what SDL has set: this shortcut, FillRects and ReadPixels all go by it.
    if (target == target_) return;
    target_ = target;
    SDL_SetRenderTarget(renderer_, target != nullptr ? static_cast<SdlTexture*>(target)->sdl() : nullptr);
}

void SdlRenderBackend::SetClip(const std::optional<PixelRect>& clip) {
    // Remembered because the direct multiply in FillRects writes pixels without regard to SDL's
    // clip.
    clipped_ = clip.has_value();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
               static_cast<int>(clip->h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::Clear(Color32 c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL clears the whole target here, whatever the viewport and clip are.
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::DrawTexture(Texture& texture, const PixelRect* src, const PixelRect& dst, double angle,
                                   Color32 tint, bool flipX, bool flipY, BlendMode blend) {
    SDL_Texture* t = static_cast<SdlTexture&>(texture).sdl();
    // Tint, alpha and blend stay with an SDL texture after the draw, so all three are set each
    // time; otherwise a cached texture would keep the look of its last use.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_SetTextureBlendMode(t, ToSdl(blend));
    SDL_Rect s{0, 0, texture.width(), texture.height()};
    if (src != nullptr)
        s = SDL_Rect{static_cast<int>(src->x), static_cast<int>(src->y), static_cast<int>(src->w),
                     static_cast<int>(src->h)};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.0 && flip == 0) {
        SDL_Rect view;
        // Asked for at each copy, since SDL's viewport changes with the render target and with
        // SetResolution.
        SDL_RenderGetViewport(renderer_, &view);
        if (s.w > 0 && s.h > 0 && TrimToViewport(view, s, d)) SDL_RenderCopyF(renderer_, t, &s, &d);
    } else
        SDL_RenderCopyExF(renderer_, t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::FillRect(const PixelRect& rect, Color32 c, BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderBackend::FillRects(const std::vector<FilledRect>& rects, BlendMode blend) {
    // Only a texture of the software renderer has its pixels in reach, and only whole, unclipped
    // multiplies are done here; the rest goes through SDL as before.
    if (blend != BlendMode::Multiply || !software_ || target_ == nullptr || clipped_ || rects.empty()) {
        RenderBackend::FillRects(rects, blend);
        return;
    }
    // One read, all the multiplies in memory and one upload replace a blended fill for each
    // rectangle. pixels_ is a member so that its memory is reused by later calls.
    const int w = target_->width(), h = target_->height();
    pixels_.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels_.data(), w * 4) != 0) {
        // Nothing has been changed yet at this point, so the ordinary path can still draw all the
        // rectangles without darkening any twice.
        RenderBackend::FillRects(rects, blend);
        return;
    }
    for (const FilledRect& r : rects) {
        // Placed and sized as SDL places a filled rectangle: truncated, at least one pixel.
        const int x0 = std::max(0, static_cast<int>(r.rect.x)), y0 = std::max(0, static_cast<int>(r.rect.y));
        // A rectangle at 3.7 with a width of 0.4 covers column 3 alone. One at -2 with a width of
        // 5 ends at 3 and starts at 0, because the end is taken from the unclamped position.
        const int x1 = std::min(w, static_cast<int>(r.rect.x) + std::max(1, static_cast<int>(r.rect.w)));
        const int y1 = std::min(h, static_cast<int>(r.rect.y) + std::max(1, static_cast<int>(r.rect.h)));
        if (x0 >= x1 || y0 >= y1) continue;
        // Works in place, so where rectangles overlap, the later one multiplies what the earlier
        // one left.
        for (int y = y0; y < y1; ++y) MultiplyRow(&pixels_[static_cast<size_t>(y) * w + x0], x1 - x0, r.color);
    }
    SDL_UpdateTexture(static_cast<SdlTexture*>(target_)->sdl(), nullptr, pixels_.data(), w * 4);
}

void SdlRenderBackend::DrawLine(float x0, float y0, float x1, float y1, Color32 c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, x0, y0, x1, y1);
}

void SdlRenderBackend::Present() {
    // An offscreen frame has nowhere to be shown and simply stays in the surface.
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::ReadPixels(Bitmap& out) {
    // The null rectangle below reads the whole viewport. These sizes have to match it, and without
    // a target they do, since SetResolution sets both together.
    int w = width(), h = height();
    if (target_ != nullptr) {
        w = target_->width();
        h = target_->height();
    }
    std::vector<Uint32> argb(static_cast<size_t>(w) * h);
    // On failure out is left untouched, so the empty bitmap that CaptureFrame passes in stays
    // empty and its callers can tell.
    if (SDL_RenderReadPixels(renderer_, nullptr, kFormat, argb.data(), w * 4) != 0) return false;
    out = Bitmap(w, h);
    for (size_t i = 0; i < argb.size(); ++i) {
        Uint32 p = argb[i];
        // The alpha read back is dropped and the picture made opaque, so a saved frame has no
        // see-through places.
        out.pixels()[i] = Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                                  255);
    }
    out.MarkChanged();
    return true;
}

}  // namespace lodestar
