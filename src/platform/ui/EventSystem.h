#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"

#include <map>
#include <string_view>

namespace lodestar {

class Component;
class GameObject;
class Graphic;
class PointerHandler;

// Routes pointers (touches, the mouse as finger 0) to widgets at the start of each frame, after the
// InputSystem: a pointer goes to the topmost widget under it that takes pointers (screen canvases by
// sorting order over world canvases, later widgets over earlier ones). Inactive objects and hidden
// or deactivated controls get nothing. Widgets can also be pressed by their name path.
class EventSystem : public EngineSystem {
public:
    static EventSystem* current();

    void BeginFrame() override;

    // The object of the topmost widget under a screen point that takes pointers, or none.
    GameObject* RaycastAt(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // An object by its name path: the first object (at any depth, inactive ones too) named like the
    // path's first part, then its children by the rest ("ShopWindow/BuyLadderButton").
    static GameObject* FindWidget(std::string_view path);
    // Presses the widget at the path as a quick tap on its centre (enter, down, up, click, exit).
    // False (and a logged warning) when it is missing, inactive, hidden or takes no pointers.
    bool Press(std::string_view path);

private:
    struct PointerState {
        Ref<Component> pressed;
        Ref<Component> hovered;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool downThisFrame = false;
    };
    Component* HandlerAt(Vector2 screenPoint) const;
    static Component* HandlerOf(GameObject* object);

    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace lodestar
