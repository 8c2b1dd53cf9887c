/*
 * Draws a frame in Render: cameras by depth, then overlays, then screenshots, then Present.
 * RenderCamera draws straight to the frame, or, when other components sit on the camera's object,
 * into one of two frame textures that pass from effect to effect. Bitmaps become textures in
 * TextureOf and CompositeOf, whose caches are keyed by address and checked by weak pointer and
 * version. Render advances the frame counter that ages those caches, and EndFrame sweeps them by
 * it. The caches own the textures, so callers hold the returned pointers only for a short time.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderImage.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderable.h"

#include <algorithm>

namespace lodestar {

// The text cache is built from *backend_, which works because backend_ is declared before text_
// and so is initialised first.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), text_(std::make_unique<TextCache>(*backend_)) {}

Renderer::~Renderer() {
    // Textures belong to the backend's device; free them first.
    textures_.clear();
    copies_.clear();
    composites_.clear();
    text_.reset();
    frameTextures_[0].reset();
    frameTextures_[1].reset();
}

Renderer* Renderer::Current() { return Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr; }

namespace {
// Turns each source pixel into a block of scale x scale pixels. With a width of 3, a scale of 2
// and flipX, the output columns 0 to 5 read source columns 2, 2, 1, 1, 0, 0.
Bitmap ScaledCopy(const Bitmap& src, int scale, bool flipX, bool flipY) {
    Bitmap out(src.width() * scale, src.height() * scale);
    for (int y = 0; y < out.height(); ++y) {
        int sy = y / scale;
        if (flipY) sy = src.height() - 1 - sy;
        const Color32* row = &src.pixels()[static_cast<size_t>(sy) * src.width()];
        Color32* dst = &out.pixels()[static_cast<size_t>(y) * out.width()];
        for (int x = 0; x < out.width(); ++x) {
            int sx = x / scale;
            dst[x] = row[flipX ? src.width() - 1 - sx : sx];
        }
    }
    return out;
}

// The software renderer's nearest-pixel stretch: 16.16 steps, sampled from the middle of the first.
void StretchPiece(const Bitmap& src, const Renderer::Piece& p, Bitmap& out) {
    // The steps divide by the piece's size, so it must be above zero; CompositeOf turns other
    // pieces away. Stretching 2 source pixels to 4 gives a step of 0.5 and a start of 0.25, so the
    // samples at 0.25, 0.75, 1.25 and 1.75 read pixels 0, 0, 1, 1.
    const uint32_t stepX = (static_cast<uint32_t>(p.srcW) << 16) / static_cast<uint32_t>(p.w);
    const uint32_t stepY = (static_cast<uint32_t>(p.srcH) << 16) / static_cast<uint32_t>(p.h);
    uint32_t posY = stepY / 2;
    for (int y = 0; y < p.h; ++y, posY += stepY) {
        const int sy = p.srcY + static_cast<int>(posY >> 16), dy = p.y + y;
        // Rows outside either bitmap are skipped, so a piece may hang over the picture's edge. The
        // columns get the same test below.
        if (dy < 0 || dy >= out.height() || sy < 0 || sy >= src.height()) continue;
        const Color32* row = &src.pixels()[static_cast<size_t>(sy) * src.width()];
        Color32* dst = &out.pixels()[static_cast<size_t>(dy) * out.width()];
        uint32_t posX = stepX / 2;
        for (int x = 0; x < p.w; ++x, posX += stepX) {
            const int sx = p.srcX + static_cast<int>(posX >> 16), dx = p.x + x;
            if (dx >= 0 && dx < out.width() && sx >= 0 && sx < src.width()) dst[dx] = row[sx];
        }
    }
}
}  // namespace

Texture* Renderer::CompositeOf(const std::shared_ptr<const Bitmap>& bitmap, const std::vector<Piece>& pieces, int width,
                               int height) {
    if (bitmap == nullptr || bitmap->empty() || width <= 0 || height <= 0 || pieces.empty()) return nullptr;
    CompositeKey key{bitmap.get(), width, height, {}};
    key.pieces.reserve(pieces.size() * 8);
    for (const Piece& p : pieces) {
        if (p.srcW <= 0 || p.srcH <= 0 || p.w <= 0 || p.h <= 0) return nullptr;
        // The whole layout goes into the key as plain numbers, eight to a piece, so a piece moved
        // by one pixel makes another entry.
        key.pieces.insert(key.pieces.end(), {p.srcX, p.srcY, p.srcW, p.srcH, p.x, p.y, p.w, p.h});
    }
    auto [it, added] = composites_.try_emplace(std::move(key));
    CachedTexture& slot = it->second;
    // An entry last asked for in frame 10 passes in frame 11 (10 + 1 >= 11) but not in frame 12. A
    // second request within the same frame passes too. lastUsed must be read here before the next
    // line overwrites it.
    const bool askedLastFrame = !added && slot.lastUsed + 1 >= frames_;
    slot.lastUsed = frames_;
    // The weak pointer confirms that the address in the key still belongs to this bitmap, and the
    // version that its pixels have not changed since the picture was made.
    if (slot.texture != nullptr && slot.bitmap.lock() == bitmap && slot.version == bitmap->version())
        return slot.texture.get();
    if (!askedLastFrame) return nullptr;
    Bitmap picture(width, height);
    picture.Fill(Color32(0, 0, 0, 0));
    // Pieces overwrite one another without blending, so where they overlap the later one wins, and
    // places no piece covers stay transparent.
    for (const Piece& p : pieces) StretchPiece(*bitmap, p, picture);
    slot.texture = backend_->CreateTexture(picture);
    slot.bitmap = bitmap;
    slot.version = bitmap->version();
    return slot.texture.get();
}

Texture* Renderer::TextureOf(const std::shared_ptr<const Bitmap>& bitmap, int scale, bool flipX, bool flipY) {
    if (bitmap == nullptr || bitmap->empty()) return nullptr;
    if (scale > 1 || flipX || flipY) {
        // The scale is raised to at least 1, because a flip alone also comes this way and a scale
        // of 0 would divide by zero in ScaledCopy.
        CachedTexture& slot = copies_[CopyKey{bitmap.get(), std::max(1, scale), flipX, flipY}];
        slot.lastUsed = frames_;
        if (slot.bitmap.lock() != bitmap || slot.texture == nullptr || slot.version != bitmap->version()) {
            Bitmap copy = ScaledCopy(*bitmap, std::max(1, scale), flipX, flipY);
            // The old texture is reused only for the same bitmap at the same size, since an update
            // cannot resize a texture.
            if (slot.texture != nullptr && slot.bitmap.lock() == bitmap && slot.texture->width() == copy.width() &&
                slot.texture->height() == copy.height())
                backend_->UpdateTexture(*slot.texture, copy);
            else
                slot.texture = backend_->CreateTexture(copy);
            slot.bitmap = bitmap;
            slot.version = bitmap->version();
        }
        return slot.texture.get();
    }
    CachedTexture& slot = textures_[bitmap.get()];
    // The same address may be a new bitmap once the old one is gone.
    if (slot.bitmap.lock() != bitmap || slot.texture == nullptr || slot.texture->width() != bitmap->width() ||
        slot.texture->height() != bitmap->height()) {
        slot.bitmap = bitmap;
        slot.texture = backend_->CreateTexture(*bitmap);
        slot.version = bitmap->version();
    } else if (slot.version != bitmap->version()) {
        backend_->UpdateTexture(*slot.texture, *bitmap);
        slot.version = bitmap->version();
    }
    return slot.texture.get();
}

Texture* Renderer::FrameTexture(int index) {
    auto& t = frameTextures_[index];
    // Made on first use and again when the frame changes size, which frees the earlier texture.
    // The result is null if the backend cannot make one, and RenderCamera then draws without
    // effects.
    if (t == nullptr || t->width() != width() || t->height() != height()) t = backend_->CreateTargetTexture(width(), height());
    return t.get();
}

void Renderer::ClearView(Camera& camera, RenderImage* target) {
    RenderContext ctx(*this, &camera, target);
    Rect pr = camera.pixelRect();
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox: {
            const Sprite& sky = RenderSettings::skybox();
            if (sky.valid()) {
                // Cover the view, keeping the picture's proportions. A sky is opaque: copied, not blended.
                float scale = Mathf::Max(pr.width / sky.width(), pr.height / sky.height());
                // The larger ratio fills both directions and the overflow is split evenly. A 320 x
                // 240 sky in a 1280 x 720 view takes the larger of 4 and 3, becomes 1280 x 960 and
                // starts 120 pixels below the view.
                float w = sky.width() * scale, h = sky.height() * scale;
                ctx.DrawScreenSprite(sky, Rect(pr.x + (pr.width - w) * 0.5f, pr.y + (pr.height - h) * 0.5f, w, h),
                                     Color::white(), false, BlendMode::None);
                break;
            }
            ctx.FillScreenRect(pr, camera.backgroundColor);
            break;
        }
        case CameraClearFlags::SolidColor: ctx.FillScreenRect(pr, camera.backgroundColor); break;
        case CameraClearFlags::Depth:
        case CameraClearFlags::Nothing: break;
    }
}

void Renderer::DrawWorld(Camera& camera, RenderImage* target) {
    Camera::Pose pose = camera.pose(true);
    Vector3 forward = pose.rotation * Vector3::forward();
    struct Item {
        Renderable* renderable;
        float distance;
    };
    // Gathered before any drawing, so a Draw that enables or disables renderables can change the
    // registry without upsetting the loop.
    std::vector<Item> items;
    items.reserve(Renderable::All().size());
    for (Renderable* r : Renderable::All()) {
        if (!r->alive() || !r->isActiveAndEnabled() || r->screenOverlay()) continue;
        // The mask has one bit per layer, so layer 5 is seen when bit 32 is set. The & 31 keeps
        // the shift within an int's width.
        if ((camera.cullingMask & (1 << (r->gameObject()->layer & 31))) == 0) continue;
        // The distance is measured along the view direction, not in a straight line, so things
        // side by side on a plane facing the camera tie.
        items.push_back({r, Vector3::Dot(r->sortPosition() - pose.position, forward)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderable->sortingOrder != b.renderable->sortingOrder)
            return a.renderable->sortingOrder < b.renderable->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        // std::sort does not keep equal items in order, so creation order settles ties and stops
        // them from swapping between frames.
        return a.renderable->creationSequence() < b.renderable->creationSequence();
    });
    RenderContext ctx(*this, &camera, target);
    Rect pr = camera.pixelRect();
    bool clip = pr.x > 0 || pr.y > 0 || pr.width < width() || pr.height < height();
    if (clip) ctx.SetClip(pr);
    for (const Item& item : items)
        if (item.renderable->alive()) item.renderable->Draw(ctx);
    if (clip) ctx.SetClip(std::nullopt);
}

void Renderer::RenderCamera(Camera& camera) {
    // Only cameras with other behaviours on their object can carry image effects.
    bool effects = false;
    for (const auto& c : camera.gameObject()->components())
        if (c.get() != &camera && c.get() != camera.transform() && c->alive() && c->enabled()) effects = true;
    if (!effects) {
        ClearView(camera, nullptr);
        DrawWorld(camera, nullptr);
        return;
    }
    Texture* a = FrameTexture(0);
    Texture* b = FrameTexture(1);
    if (a == nullptr || b == nullptr) {
        ClearView(camera, nullptr);
        DrawWorld(camera, nullptr);
        return;
    }
    // The frame so far goes under the camera's picture, as if it had drawn straight onto it.
    auto source = std::make_unique<RenderImage>(*this, a, &camera);
    auto destination = std::make_unique<RenderImage>(*this, b, &camera);
    backend_->SetTarget(a);
    backend_->Clear(Color32(0, 0, 0, 255));
    ClearView(camera, source.get());
    DrawWorld(camera, source.get());
    // Copied to a list of its own, so an effect that adds or removes components does not disturb
    // the loop.
    std::vector<Component*> components;
    for (const auto& c : camera.gameObject()->components())
        if (c.get() != &camera && c.get() != camera.transform()) components.push_back(c.get());
    for (Component* c : components) {
        if (!c->alive() || !c->enabled()) continue;
        destination->ResetWritten();
        c->OnRenderImage(*source, *destination);
        // After the swap the newest picture is the source again. If the first effect draws and the
        // second does not, the second causes no swap and the first one's picture reaches the
        // screen.
        if (destination->written()) std::swap(source, destination);
    }
    backend_->SetTarget(nullptr);
    Rect pr = camera.pixelRect();
    // Camera rectangles count y upward and the backend counts it downward. In a frame 720 high, a
    // view from 0 to 360 starts at 720 - 360 = 360. The frame textures are as large as the frame,
    // so one rectangle serves as both source and place.
    PixelRect view{pr.x, static_cast<float>(height()) - pr.yMax(), pr.width, pr.height};
    backend_->DrawTexture(*source->texture(), &view, view, 0.0, Color32(255, 255, 255, 255), false, false, BlendMode::None);
}

void Renderer::Render() {
    drawCalls = 0;
    backend_->SetTarget(nullptr);
    backend_->SetClip(std::nullopt);
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->alive() && c->isActiveAndEnabled()) cameras.push_back(c);
    // Cameras of equal depth keep the order in which allCameras lists them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // A first camera that paints the whole screen makes clearing it first wasted work.
    bool covered = !cameras.empty() && cameras[0]->rect == Rect(0, 0, 1, 1) && cameras[0]->backgroundColor.a >= 1.0f &&
                   (cameras[0]->clearFlags == CameraClearFlags::SolidColor || cameras[0]->clearFlags == CameraClearFlags::Skybox);
    // The background's alpha matters for a skybox camera too, because ClearView falls back to that
    // colour when the sky is not valid.
    if (!covered) backend_->Clear(Color32(0, 0, 0, 255));
    for (Camera* c : cameras) RenderCamera(*c);

    std::vector<Renderable*> overlays;
    for (Renderable* r : Renderable::All())
        if (r->alive() && r->isActiveAndEnabled() && r->screenOverlay()) overlays.push_back(r);
    std::stable_sort(overlays.begin(), overlays.end(), [](Renderable* a, Renderable* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationSequence() < b->creationSequence();
    });
    backend_->SetTarget(nullptr);
    RenderContext screen(*this, nullptr, nullptr);
    for (Renderable* r : overlays)
        if (r->alive()) r->Draw(screen);

    backend_->SetTarget(nullptr);
    // Read before Present, since SDL does not promise what the back buffer holds afterwards.
    if (keepFrames_) backend_->ReadPixels(lastFrame_);
    if (!framesToSave_.empty()) {
        // One capture serves all the waiting paths, and the list is emptied below whether or not
        // the writing worked.
        Bitmap frame = keepFrames_ ? lastFrame_ : CaptureFrame();
        for (const std::filesystem::path& path : framesToSave_) {
            if (frame.empty())
                Log::Error("Screenshot: this renderer keeps no pixels; nothing written to " + path.string());
            else
                WritePng(path, frame);
        }
        framesToSave_.clear();
    }
    backend_->Present();
    ++frames_;
}

void Renderer::EndFrame() {
    text_->EndFrame();
    // These entries carry no age: an unscaled texture stays as long as its bitmap lives, and is
    // dropped at the next multiple of 600 frames after that.
    if (frames_ % 600 == 0)
        std::erase_if(textures_, [](const auto& kv) { return kv.second.bitmap.expired(); });
    // Scaled copies are big; only those drawn lately are kept.
    if (frames_ % 60 == 0)
        std::erase_if(copies_, [this](const auto& kv) { return kv.second.bitmap.expired() || frames_ - kv.second.lastUsed > 120; });
    // Falls 30 frames away from the sweep of the copies, so the two never share a frame. A
    // composite whose bitmap is gone is no longer asked for and ages out in the same way.
    if (frames_ % 60 == 30)
        std::erase_if(composites_, [this](const auto& kv) { return frames_ - kv.second.lastUsed > 120; });
}

Bitmap Renderer::CaptureFrame() {
    Bitmap out;
    backend_->SetTarget(nullptr);
    backend_->ReadPixels(out);
    return out;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    // A kept frame is preferred, because by now the backend's own frame may already have been
    // presented.
    Bitmap frame = lastFrame_.empty() ? CaptureFrame() : lastFrame_;
    if (frame.empty()) {
        Log::Error("Screenshot: this renderer keeps no pixels; nothing written to " + path.string());
        return false;
    }
    return WritePng(path, frame);
}

}  // namespace lodestar
