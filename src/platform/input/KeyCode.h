#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lodestar {

// Keys by code. Names (KeyCodes::Name / Parse) are lower case: "a".."z", "0".."9", "space", "return",
// "escape", "tab", "backspace", "delete", "up", "down", "left", "right", "left shift", "right shift",
// "left ctrl", "right ctrl", "left alt", "right alt", "f1".."f12".
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

class KeyCodes {
public:
    static std::string Name(KeyCode key);
    static std::optional<KeyCode> Parse(std::string_view name);
    // From an SDL keycode (SDL_Keycode); None for keys the game does not read.
    static KeyCode FromSdl(int sdlKey);
};

}  // namespace lodestar
