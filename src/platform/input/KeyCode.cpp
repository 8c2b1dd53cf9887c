/*
 * Converts between SDL keycodes, KeyCode values and key names. A single table, indexed by the
 * enum's integer value, serves both name directions: Name reads a slot and Parse searches for one.
 * FromSdl leaves the table alone and maps runs of neighbouring keys by offset, the rest by a
 * switch.
 */
#include "platform/input/KeyCode.h"

#include <SDL.h>

#include <array>

namespace lodestar {

namespace {
// Entries must stay in the enum's order. A name left out shifts every later key's name by one and
// leaves a null pointer in the last slot.
const std::array<const char*, static_cast<size_t>(KeyCode::Count)>& Names() {
    static const std::array<const char*, static_cast<size_t>(KeyCode::Count)> names = {
        "none",
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w",
        "x", "y", "z",
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "space", "return", "escape", "tab", "backspace", "delete",
        "up", "down", "left", "right",
        "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
        "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
    return names;
}
}  // namespace

std::string KeyCodes::Name(KeyCode key) {
    // A negative value turns into a huge size_t, so the one bound check below covers both ends;
    // Count itself also gives "none".
    auto i = static_cast<size_t>(key);
    return i < Names().size() ? Names()[i] : "none";
}

std::optional<KeyCode> KeyCodes::Parse(std::string_view name) {
    // Starts at 1 so that "none" does not parse as a key. The match is exact, including case.
    for (size_t i = 1; i < Names().size(); ++i)
        if (name == Names()[i]) return static_cast<KeyCode>(i);
    // An alias for reading only: Name gives "return" back.
    if (name == "enter") return KeyCode::Return;
    return std::nullopt;
}

KeyCode KeyCodes::FromSdl(int k) {
    // SDL numbers letters by their ASCII codes and the enum keeps the same order, so SDLK_c is 2
    // past SDLK_a and gives A + 2 = C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace lodestar
