#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lodestar {

class InputScript;

// Gathers this frame's keys, mouse and touches at the start of the frame: from SDL's events when the
// game has a window, and from injected events (tests, --script) in the order they were injected.
// The mouse acts as finger 0. A press and release within one frame are both seen: the release
// arrives on the next frame. Window focus loss or minimising pauses the application
// (Engine::SetApplicationPaused), the window's close button quits.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(bool readSdlEvents = false);
    ~InputSystem() override;

    void BeginFrame() override;

    // Injected events take effect at the start of the next frame. Positions are screen pixels from the
    // bottom-left corner.
    void InjectKey(KeyCode key, bool down);
    void InjectMouseButton(int button, bool down, Vector2 position);
    void InjectMouseMove(Vector2 position);
    void InjectMouseWheel(Vector2 delta);
    // Finger 0 is the mouse's left button; other fingers are touches of their own.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    void InjectFocus(bool focused);
    void InjectMinimized(bool minimized);

    // Script events run at the start of their frame; "press" lines go to pressWidget, "screenshot"
    // lines to takeScreenshot.
    void SetScript(std::unique_ptr<InputScript> script);
    std::function<bool(const std::string& path)> pressWidget;
    std::function<void(const std::filesystem::path& file)> takeScreenshot;

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool applicationPaused() const { return paused_; }

    // Taps closer than this in time (seconds) and space (pixels) raise the tap count.
    static constexpr float kTapInterval = 0.5f;
    static constexpr float kTapDistance = 40.0f;

private:
    enum class Kind { Key, MouseButton, MouseMove, Wheel, Touch, Focus, Minimized };
    struct Pending {
        explicit Pending(Kind k) : kind(k) {}
        Kind kind;
        KeyCode key = KeyCode::None;
        int button = 0;
        bool down = false;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
    };

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool ValidButton(int b) { return b >= 0 && b < 3; }
    void ReadSdlEvents();
    void Apply(const Pending& e);
    void FingerDown(int finger, Vector2 position);
    void FingerMove(int finger, Vector2 position);
    void FingerUp(int finger, Vector2 position, bool canceled);
    Touch* FindTouch(int finger);
    void RefreshPause();

    bool readSdl_;
    std::vector<Pending> queue_;
    std::vector<Pending> deferred_;
    std::unique_ptr<InputScript> script_;

    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{}, pressedThisFrame_{};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{}, mousePressedThisFrame_{};
    Vector2 mousePosition_;
    Vector2 scroll_;
    std::vector<Touch> touches_;
    std::vector<int> fingersDownThisFrame_;
    double now_ = 0.0;
    double lastTapTime_ = -1000.0;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;
    bool focused_ = true, minimized_ = false, paused_ = false;
};

}  // namespace lodestar
