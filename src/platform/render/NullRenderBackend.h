/*
 * Accepts the whole drawing interface without producing a picture. Texture, target and clip calls
 * have no effect beyond the sizes they hand back, while draws and presented frames add to two
 * public counters that a test can read. ReadPixels and drawsPixels both answer false, so callers
 * can tell there is no picture.
 */
#pragma once

#include "platform/render/RenderBackend.h"

namespace lodestar {

// Draws nothing; keeps sizes and counts the calls, for tests that do not look at pixels.
class NullRenderBackend : public RenderBackend {
public:
    NullRenderBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // A size that is not positive is refused before anything changes, so the old size and
    // full-screen state both stay.
    bool SetResolution(int width, int height, bool fullScreen) override {
        if (width <= 0 || height <= 0) return false;
        Resize(width, height);
        fullScreen_ = fullScreen;
        return true;
    }
    bool fullScreen() const override { return fullScreen_; }

    std::unique_ptr<Texture> CreateTexture(const Bitmap& image) override;
    std::unique_ptr<Texture> CreateTargetTexture(int width, int height) override;
    void UpdateTexture(Texture&, const Bitmap&) override {}
    void SetTarget(Texture*) override {}
    void SetClip(const std::optional<PixelRect>&) override {}
    void Clear(Color32) override {}
    void DrawTexture(Texture&, const PixelRect*, const PixelRect&, double, Color32, bool, bool, BlendMode) override {
        ++drawCalls;
    }
    // The inherited FillRects calls this for each rectangle, so a batch of five adds five to
    // drawCalls.
    void FillRect(const PixelRect&, Color32, BlendMode) override { ++drawCalls; }
    void DrawLine(float, float, float, float, Color32) override { ++drawCalls; }
    void Present() override { ++frames; }
    bool ReadPixels(Bitmap&) override { return false; }
    bool drawsPixels() const override { return false; }

    int drawCalls = 0;
    int frames = 0;

private:
    int width_, height_;
    bool fullScreen_ = false;
};

}  // namespace lodestar
