#pragma once

#include "platform/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace lodestar {

// A texture of the SDL backend; sdl() is what SDL_RenderCopy takes.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}
    ~SdlTexture() override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    SDL_Texture* sdl() const { return texture_; }

private:
    SDL_Texture* texture_;
    int width_, height_;
};

// SDL's 2D renderer, either into a window or, offscreen, into a memory surface with the software
// renderer (no video device needed: headless runs and pixel tests).
class SdlRenderBackend : public RenderBackend {
public:
    // None (and a logged error) when no window can be opened, e.g. without a display.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(const std::string& title, int width, int height);
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    ~SdlRenderBackend() override;

    int width() const override;
    int height() const override;
    // A window is resized (and switched to or from full screen); the offscreen frame keeps its memory
    // and draws into its top-left width x height, so it can shrink but not grow past its first size.
    bool SetResolution(int width, int height, bool fullScreen) override;
    bool fullScreen() const override;
    std::unique_ptr<Texture> CreateTexture(const Bitmap& image) override;
    std::unique_ptr<Texture> CreateTargetTexture(int width, int height) override;
    void UpdateTexture(Texture& texture, const Bitmap& image) override;
    void SetTarget(Texture* target) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void Clear(Color32 color) override;
    void DrawTexture(Texture& texture, const PixelRect* src, const PixelRect& dst, double angle, Color32 tint,
                     bool flipX, bool flipY, BlendMode blend) override;
    void FillRect(const PixelRect& rect, Color32 color, BlendMode blend) override;
    // The software renderer multiplies a texture's pixels here, many times faster than SDL's blended fills.
    void FillRects(const std::vector<FilledRect>& rects, BlendMode blend) override;
    void DrawLine(float x0, float y0, float x1, float y1, Color32 color) override;
    void Present() override;
    bool ReadPixels(Bitmap& out) override;
    bool drawsPixels() const override { return true; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    SdlRenderBackend() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Texture* target_ = nullptr;
    bool software_ = false;
    bool clipped_ = false;
    // Pixels read back for FillRects, kept to spare the allocation.
    std::vector<uint32_t> pixels_;
    // The offscreen frame's drawn part.
    int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace lodestar
