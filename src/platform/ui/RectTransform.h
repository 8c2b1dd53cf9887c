#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <string>

namespace lodestar {

class Canvas;

// The rectangle of a widget, beside its Transform. Its anchors pick a box of the parent's rectangle
// (0..1 each way), sizeDelta is added to that box's size, anchoredPosition moves the pivot from the
// anchors' pivot point. Units are the canvas's (reference pixels of a screen canvas); the
// transform's local scale scales the widget and its children around the pivot.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // A new widget object with a RectTransform under parent (none: a root).
    static RectTransform* Create(const std::string& name, Transform* parent);

    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    // Anchored at one point of the parent (0..1), with the pivot there too, placed and sized.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The canvas this widget belongs to (the nearest up the hierarchy), or none.
    Canvas* canvas() const;
    // Its rectangle in its own units, relative to its pivot.
    Rect rect() const;
    // Its rectangle in the canvas's units, from the canvas's bottom-left corner.
    Rect canvasRect() const;
    // Its rectangle on the screen in pixels (the bounding box of its corners for world canvases).
    Rect screenRect() const;

private:
    struct Frame {
        Vector2 origin;
        Vector2 scale{1.0f, 1.0f};
        Vector2 Apply(Vector2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    };
    RectTransform* parentRect() const;
    // Its own rectangle in its own units and how those map into the canvas.
    void Layout(Rect& local, Frame& frame) const;
};

}  // namespace lodestar
