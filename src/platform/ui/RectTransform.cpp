/*
 * Works out rectangles on demand: Layout climbs the parents to the canvas that starts the layout,
 * then resolves each level's anchors, origin and scale on the way back down. The three rectangle
 * getters all start from its result and differ in the space they convert it to. Nothing is cached,
 * so a changed anchor or size counts from the next query, and each query repeats the climb.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace lodestar {

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    return go->AddComponent<RectTransform>();
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0, 0);
    anchorMax = Vector2(1, 1);
    anchoredPosition = Vector2::zero();
    sizeDelta = Vector2::zero();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p != nullptr ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void RectTransform::Layout(Rect& local, Frame& frame) const {
    Canvas* own = GetComponent<Canvas>();
    RectTransform* parent = parentRect();
    // A canvas starts a fresh layout when it has no parent rectangle, stands in world space, or
    // its parent belongs to no canvas. A screen canvas nested in another one is laid out below
    // like a plain widget.
    if (own != nullptr && (parent == nullptr || own->renderMode == CanvasRenderMode::WorldSpace || parent->canvas() == nullptr)) {
        frame = Frame{};
        if (own->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            Vector2 size = own->canvasSize();
            local = Rect(0, 0, size.x, size.y);
        } else {
            local = Rect(-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y);
        }
        return;
    }
    Rect parentLocal;
    Frame parentFrame;
    if (parent != nullptr) parent->Layout(parentLocal, parentFrame);
    float ax0 = parentLocal.x + anchorMin.x * parentLocal.width, ax1 = parentLocal.x + anchorMax.x * parentLocal.width;
    float ay0 = parentLocal.y + anchorMin.y * parentLocal.height, ay1 = parentLocal.y + anchorMax.y * parentLocal.height;
    // With equal anchors the box is empty and sizeDelta is the whole size. With anchors 0 and 1 in
    // a parent 400 wide, a sizeDelta of -20 gives 380.
    float w = ax1 - ax0 + sizeDelta.x, h = ay1 - ay0 + sizeDelta.y;
    Vector2 at(ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x, ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y);
    Vector3 s = transform()->localScale();
    // The pivot's place is in the parent's units, so the parent's frame maps it. The widget's own
    // scale joins only frame.scale, which is why scaling leaves the pivot where it is.
    frame.origin = parentFrame.Apply(at);
    frame.scale = Vector2(parentFrame.scale.x * s.x, parentFrame.scale.y * s.y);
    local = Rect(-pivot.x * w, -pivot.y * h, w, h);
}

Rect RectTransform::rect() const {
    Rect local;
    Frame frame;
    Layout(local, frame);
    return local;
}

Rect RectTransform::canvasRect() const {
    Rect local;
    Frame frame;
    Layout(local, frame);
    Vector2 a = frame.Apply(local.min()), b = frame.Apply(local.max());
    // A negative scale swaps the corners, so the lower one is picked again here and the size stays
    // positive.
    return Rect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Abs(b.x - a.x), Mathf::Abs(b.y - a.y));
}

Rect RectTransform::screenRect() const {
    Canvas* c = canvas();
    Rect r = canvasRect();
    return c != nullptr ? c->CanvasToScreen(r) : r;
}

}  // namespace lodestar
