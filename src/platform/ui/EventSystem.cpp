/*
 * Turns touches into calls on widgets: each touch is tested against the canvases, the hit object
 * is resolved to the nearest handler at or above it, and that handler receives enter, down, held,
 * up, click and exit. The state kept per finger remembers which widget was pressed and which is
 * hovered, so a touch that slides away still finishes on the widget where it began. Press sends a
 * similar sequence to a widget found by path, without using any finger state.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lodestar {

namespace {
// A handler is a second base beside Component, so reaching it takes a cross-cast, which yields
// null for components that take no pointer calls.
PointerHandler* AsHandler(Component* c) { return c != nullptr ? dynamic_cast<PointerHandler*>(c) : nullptr; }
}  // namespace

EventSystem* EventSystem::current() { return Engine::HasCurrent() ? Engine::Current().Get<EventSystem>() : nullptr; }

Component* EventSystem::HandlerOf(GameObject* object) {
    // Climbs the parents until an enabled handler turns up, so a touch on a label inside a button
    // reaches the button.
    for (GameObject* go = object; go != nullptr;) {
        for (const auto& c : go->components())
            if (c->alive() && c->enabled() && AsHandler(c.get()) != nullptr) return c.get();
        Transform* parent = go->transform()->parent();
        go = parent != nullptr ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 p) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::All())
        if (c->alive() && c->isActiveAndEnabled()) canvases.push_back(c);
    // Topmost first: screen canvases by falling sorting order, then world canvases nearest first.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->screenOverlay(), bo = b->screenOverlay();
        if (ao != bo) return ao;
        if (ao) return a->sortingOrder != b->sortingOrder ? a->sortingOrder > b->sortingOrder
                                                          : a->creationSequence() > b->creationSequence();
        const Camera* cam = a->eventCamera();
        if (cam == nullptr) return false;
        return Vector3::Distance(a->transform()->position(), cam->transform()->position()) <
               Vector3::Distance(b->transform()->position(), cam->transform()->position());
    });
    for (Canvas* canvas : canvases) {
        auto items = canvas->Collect();
        // Collect lists graphics in drawing order, so walking backwards meets the topmost one
        // first.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Graphic* g = it->graphic;
            if (!g->IsRaycastTarget() || !it->screen.Contains(p)) continue;
            PointerHandler* h = AsHandler(HandlerOf(g->gameObject()));
            // A deactivated control lets the pointer through to what lies under it.
            if (h != nullptr && !h->acceptsPointer()) continue;
            // A graphic without any handler is returned as well, so a plain panel blocks what lies
            // beneath it.
            return g->gameObject();
        }
    }
    return nullptr;
}

Component* EventSystem::HandlerAt(Vector2 p) const {
    GameObject* hit = RaycastAt(p);
    return hit != nullptr ? HandlerOf(hit) : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return RaycastAt(Vector2(Input::mousePosition())) != nullptr; }

void EventSystem::BeginFrame() {
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.push_back(t.fingerId);
        PointerEventData e;
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        e.clickCount = t.tapCount;
        if (t.phase == TouchPhase::Began) {
            PointerState state;
            state.pressPosition = t.position;
            state.lastPosition = t.position;
            state.downThisFrame = true;
            e.pressPosition = t.position;
            Component* target = HandlerAt(t.position);
            state.hovered = target;
            state.pressed = target;
            // Stored before the callbacks run, since later phases of this finger are followed only
            // if an entry exists.
            pointers_[t.fingerId] = state;
            if (PointerHandler* h = AsHandler(target)) {
                h->OnPointerEnter(e);
                h->OnPointerDown(e);
                // Selection moves only when a handler was hit, so touching an empty area keeps the
                // previous one.
                selected_ = target->gameObject();
            }
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        // A touch whose start was not recorded here has no press to continue and is ignored.
        if (it == pointers_.end()) continue;
        PointerState& state = it->second;
        e.pressPosition = state.pressPosition;
        state.lastPosition = t.position;
        // A pressed widget that went away gets its up now, without a click.
        Component* pressed = state.pressed.get();
        // The cast needs no null check, because state.pressed is only ever set from HandlerAt,
        // which returns handlers or null.
        if (pressed != nullptr && (!pressed->isActiveAndEnabled() || !AsHandler(pressed)->acceptsPointer())) {
            AsHandler(pressed)->OnPointerUp(e);
            state.pressed = nullptr;
            pressed = nullptr;
        }
        // Tested after the check above, so a widget that was just released there cannot be clicked
        // by this touch.
        Component* under = HandlerAt(t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (PointerHandler* h = AsHandler(pressed)) {
                h->OnPointerUp(e);
                // A click needs the finger to lift over the widget it went down on. Sliding off
                // first, or a cancelled touch, gives only the up, which comes before the click.
                if (t.phase == TouchPhase::Ended && under == pressed) h->OnPointerClick(e);
            }
            if (PointerHandler* h = AsHandler(state.hovered.get())) h->OnPointerExit(e);
            // Erasing ends the life of the state reference, so it comes after the last use of it.
            pointers_.erase(it);
            continue;
        }
        if (under != state.hovered.get()) {
            if (PointerHandler* h = AsHandler(state.hovered.get())) h->OnPointerExit(e);
            state.hovered = under;
            if (PointerHandler* h = AsHandler(under)) h->OnPointerEnter(e);
        }
        // Held goes to the pressed widget, not the hovered one, so a drag keeps reporting after
        // the finger leaves it.
        if (PointerHandler* h = AsHandler(state.pressed.get())) h->OnPointerHeld(e);
        state.downThisFrame = false;
    }
    // Pointers the input no longer lists (their engine was reset) are dropped.
    std::erase_if(pointers_, [&](const auto& kv) { return std::find(seen.begin(), seen.end(), kv.first) == seen.end(); });
}

GameObject* EventSystem::FindWidget(std::string_view path) {
    if (!Engine::HasCurrent() || path.empty()) return nullptr;
    size_t slash = path.find('/');
    // Splits at the first slash only: "Menu/Play/Icon" gives head "Menu" and rest "Play/Icon".
    // Without a slash the rest is empty and the head alone names the widget.
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Engine& engine = Engine::Current();
    std::vector<Scene*> scenes;
    for (const auto& s : engine.scenes()) scenes.push_back(s.get());
    // The persistent scene is searched last, so a match in an ordinary scene wins.
    scenes.push_back(engine.persistentScene());
    for (Scene* scene : scenes) {
        if (scene == nullptr || !scene->isLoaded()) continue;
        for (const auto& object : scene->objects()) {
            if (!object->alive() || object->name != head) continue;
            if (rest.empty()) return object.get();
            // When the rest of the path is not found, the search goes on, as another object may
            // share the head's name.
            if (Transform* found = object->transform()->Find(rest)) return found->gameObject();
        }
    }
    return nullptr;
}

// Refuses with a logged reason where a touch would find no willing handler, but does not test
// whether something covers the widget.
bool EventSystem::Press(std::string_view path) {
    GameObject* widget = FindWidget(path);
    auto refuse = [&](const std::string& why) {
        Log::Warning("Cannot press '" + std::string(path) + "': " + why);
        return false;
    };
    if (widget == nullptr) return refuse("no such widget");
    if (!widget->activeInHierarchy()) return refuse("it is not active");
    Component* target = HandlerOf(widget);
    PointerHandler* h = AsHandler(target);
    if (h == nullptr) return refuse("it takes no presses");
    if (!h->acceptsPointer()) return refuse("it is switched off");
    if (Graphic* g = widget->GetComponent<Graphic>(); g != nullptr && !g->IsRaycastTarget()) return refuse("it is hidden");
    PointerEventData e;
    e.pointerId = -1;
    if (RectTransform* rt = widget->GetComponent<RectTransform>()) e.position = rt->screenRect().center();
    e.pressPosition = e.position;
    // Any of these callbacks may destroy the widget, so the reference is tested again before each
    // further call.
    Ref<Component> keep(target);
    Engine& engine = Engine::Current();
    // The refusals all return earlier, so this call is paired with the end call below.
    engine.BeginOutsideCallback();
    h->OnPointerEnter(e);
    if (keep) h->OnPointerDown(e);
    if (keep) h->OnPointerUp(e);
    if (keep) h->OnPointerClick(e);
    if (keep) h->OnPointerExit(e);
    selected_ = widget;
    engine.EndOutsideCallback();
    return true;
}

}  // namespace lodestar
