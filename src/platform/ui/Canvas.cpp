/*
 * Lays a widget tree onto the screen for both drawing and pointer hits. Collect walks the
 * hierarchy and sends each graphic's rectangle through CanvasToScreen, which scales it for an
 * overlay or projects it through a camera for a world canvas. Draw then paints the list in order,
 * so later items cover earlier ones.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Screen.h"
#include "platform/services/CameraShake.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <functional>

namespace lodestar {

void Canvas::Awake() {
    if (GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    // Blends the two ratios as logarithms, so doubling one side and halving the other cancel out
    // at a match of 0.5. A 2560 x 720 screen against 1280 x 720 gives logs 1 and 0, hence 2^0.5,
    // about 1.41.
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

Vector2 Canvas::canvasSize() const {
    float s = scaleFactor();
    return Vector2(Screen::width() / s, Screen::height() / s);
}

const Camera* Canvas::eventCamera() const {
    if (worldCamera) return worldCamera.get();
    return Camera::main();
}

Rect Canvas::CanvasToScreen(const Rect& r, const RenderContext* ctx) const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        float s = scaleFactor();
        Vector2 shake = CameraShake::interfaceOffset();
        return Rect(r.x * s + shake.x, r.y * s + shake.y, r.width * s, r.height * s);
    }
    // The pass's camera goes first, so a world canvas is placed correctly in each camera's
    // picture. Pointer hits pass no context and use the event camera.
    const Camera* cam = ctx != nullptr && ctx->camera() != nullptr ? ctx->camera() : eventCamera();
    if (cam == nullptr) return Rect();
    Vector3 a = transform()->TransformPoint(Vector3(r.x, r.y, 0.0f));
    Vector3 b = transform()->TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f));
    Vector3 sa = ctx != nullptr ? ctx->WorldToScreen(a) : cam->WorldToScreenPoint(a);
    Vector3 sb = ctx != nullptr ? ctx->WorldToScreen(b) : cam->WorldToScreenPoint(b);
    // A corner at or behind the camera has no usable projection, so the whole rectangle becomes
    // empty.
    if (sa.z <= 0.0f || sb.z <= 0.0f) return Rect();
    // Projection can swap which corner is left or upper, so the rectangle is rebuilt from the
    // smaller coordinates and absolute sizes.
    return Rect(Mathf::Min(sa.x, sb.x), Mathf::Min(sa.y, sb.y), Mathf::Abs(sb.x - sa.x), Mathf::Abs(sb.y - sa.y));
}

std::vector<Canvas::Item> Canvas::Collect(const RenderContext* ctx) const {
    std::vector<Item> items;
    std::function<void(Transform*)> visit = [&](Transform* t) {
        GameObject* go = t->gameObject();
        // An inactive object cuts off its whole subtree, whereas a disabled graphic below is
        // skipped alone and its children are still visited.
        if (!go->activeInHierarchy()) return;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            RectTransform* rt = go->GetComponent<RectTransform>();
            if (rt == nullptr) continue;
            items.push_back({g, CanvasToScreen(rt->canvasRect(), ctx)});
        }
        for (int i = 0; i < t->childCount(); ++i) {
            Transform* child = t->GetChild(i);
            // A nested canvas of its own draws itself.
            if (child->GetComponent<Canvas>() != nullptr) continue;
            visit(child);
        }
    };
    visit(transform());
    return items;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all;
    for (Renderable* r : Renderable::All())
        if (auto* c = dynamic_cast<Canvas*>(r)) all.push_back(c);
    return all;
}

void Canvas::Draw(RenderContext& ctx) {
    float pixelScale = scaleFactor();
    if (renderMode == CanvasRenderMode::WorldSpace && ctx.camera() != nullptr) {
        // Pixels per canvas unit where the canvas stands.
        float distance = ctx.WorldToScreen(transform()->position()).z;
        pixelScale = ctx.PixelsPerUnitAt(distance) * transform()->lossyScale().y;
    }
    for (const Item& item : Collect(&ctx)) item.graphic->DrawGraphic(ctx, item.screen, pixelScale);
}

}  // namespace lodestar
