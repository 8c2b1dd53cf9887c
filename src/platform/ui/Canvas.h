#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Renderable.h"

#include <vector>

namespace lodestar {

class Camera;
class Graphic;
class RenderContext;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a widget tree. A screen canvas covers the screen and is drawn over every camera's
// picture; its units are reference pixels, scaled to the screen like a phone layout
// (referenceResolution, matching width or height by matchWidthOrHeight 0..1). A world canvas is a
// rectangle in the world (its transform places it, sizeDelta and the transform's scale size it),
// drawn by cameras with the rest of the world. Widgets draw in hierarchy order, children over parents.
class Canvas : public Renderable {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    // The camera that sees a world canvas, for pointer hits; none means the main camera.
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit of a screen canvas.
    float scaleFactor() const;
    // The screen's size in canvas units.
    Vector2 canvasSize() const;
    // A rectangle in canvas units on the screen (a world canvas through its camera, or through the
    // pass's camera when ctx is given).
    Rect CanvasToScreen(const Rect& r, const RenderContext* ctx = nullptr) const;
    const Camera* eventCamera() const;

    // The graphics in drawing order with their screen rectangles (pointer hits walk it backwards).
    struct Item {
        Graphic* graphic;
        Rect screen;
    };
    std::vector<Item> Collect(const RenderContext* ctx = nullptr) const;

    static std::vector<Canvas*> All();

    void Awake() override;
    void Draw(RenderContext& ctx) override;
    bool screenOverlay() const override { return renderMode == CanvasRenderMode::ScreenSpaceOverlay; }
};

}  // namespace lodestar
