/*
 * Static front for game code that forwards each query to the current engine's InputSystem. The
 * system is looked up again on every call, so nothing here goes stale when the engine changes, and
 * a missing one yields false, zero or an empty list. Named queries first turn the text into a
 * KeyCode and then take the same path as queries by code. The only state kept here is the sets of
 * names already warned about and one empty touch list.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

#include <set>
#include <string>

namespace lodestar {

namespace {
InputSystem* System() { return Engine::HasCurrent() ? Engine::Current().Get<InputSystem>() : nullptr; }

std::optional<KeyCode> Named(std::string_view name) {
    auto key = KeyCodes::Parse(name);
    if (!key) {
        // The set lives as long as the process, so a name polled every frame logs once, even
        // across engines.
        static std::set<std::string, std::less<>> warned;
        if (warned.insert(std::string(name)).second) Log::Warning("Input: no key named '" + std::string(name) + "'");
    }
    return key;
}
}  // namespace

bool Input::GetKey(KeyCode key) { return System() != nullptr && System()->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System() != nullptr && System()->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System() != nullptr && System()->GetKeyUp(key); }

bool Input::GetKey(std::string_view name) {
    auto key = Named(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) {
    auto key = Named(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) {
    auto key = Named(name);
    return key && GetKeyUp(*key);
}

bool Input::GetMouseButton(int button) { return System() != nullptr && System()->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return System() != nullptr && System()->GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return System() != nullptr && System()->GetMouseButtonUp(button); }

Vector3 Input::mousePosition() {
    if (System() == nullptr) return Vector3::zero();
    Vector2 p = System()->mousePosition();
    return Vector3(p.x, p.y, 0.0f);
}

Vector2 Input::mouseScrollDelta() { return System() != nullptr ? System()->mouseScrollDelta() : Vector2::zero(); }

float Input::GetAxis(std::string_view name) {
    // Three notches up read as 0.3.
    if (name == "Mouse ScrollWheel") return mouseScrollDelta().y * 0.1f;
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) Log::Warning("Input: no axis named '" + std::string(name) + "'");
    return 0.0f;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // The index is a place in this frame's list, not a fingerId; outside the list the caller gets
    // a default Touch.
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Static because the function returns a reference, which must outlive the call. With a system,
    // the reference is to its live list, which changes at the next BeginFrame.
    static const std::vector<Touch> none;
    return System() != nullptr ? System()->touches() : none;
}

}  // namespace lodestar
