/*
 * Collects input as a queue of pending events and turns it into per-frame state once, in
 * BeginFrame. The Inject methods, the SDL reader and the script all feed the same queue, and Apply
 * alone turns its entries into key, mouse, touch and pause state, so each source obeys the same
 * rules. BeginFrame must first clear the last frame's edges, then replay held-back releases, then
 * apply the queue, and only then run script presses and screenshots. Held keys, buttons and
 * unfinished touches carry over between frames.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/render/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace lodestar {

InputSystem::InputSystem(bool readSdlEvents) : readSdl_(readSdlEvents) {}
// Defined here because destroying script_ needs the full InputScript type, which the header only
// declares.
InputSystem::~InputSystem() = default;

// Takes ownership and replaces the previous script; null stops playback.
void InputSystem::SetScript(std::unique_ptr<InputScript> script) { script_ = std::move(script); }

void InputSystem::InjectKey(KeyCode key, bool down) {
    Pending e(Kind::Key);
    e.key = key;
    e.down = down;
    queue_.push_back(e);
}

void InputSystem::InjectMouseButton(int button, bool down, Vector2 position) {
    Pending e(Kind::MouseButton);
    e.button = button;
    e.down = down;
    e.position = position;
    queue_.push_back(e);
}

void InputSystem::InjectMouseMove(Vector2 position) {
    Pending e(Kind::MouseMove);
    e.position = position;
    queue_.push_back(e);
}

void InputSystem::InjectMouseWheel(Vector2 delta) {
    Pending e(Kind::Wheel);
    e.position = delta;
    queue_.push_back(e);
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Going through the mouse keeps button 0 and finger 0 in step. As a result a cancelled finger
    // 0 is reported as Ended, not Canceled.
    if (fingerId == 0) {
        // Finger 0 is the mouse.
        if (phase == TouchPhase::Began) InjectMouseButton(0, true, position);
        else if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) InjectMouseMove(position);
        else InjectMouseButton(0, false, position);
        return;
    }
    Pending e(Kind::Touch);
    e.button = fingerId;
    e.phase = phase;
    e.position = position;
    queue_.push_back(e);
}

void InputSystem::InjectFocus(bool focused) {
    Pending e(Kind::Focus);
    e.down = focused;
    queue_.push_back(e);
}

void InputSystem::InjectMinimized(bool minimized) {
    Pending e(Kind::Minimized);
    e.down = minimized;
    queue_.push_back(e);
}

Touch* InputSystem::FindTouch(int finger) {
    // Finished touches stay listed until the next frame but are skipped, so a finger that lifts
    // and lands again in one frame gets a second entry with the same id. The pointer refers into
    // touches_ and must not be kept past a push_back.
    for (Touch& t : touches_)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void InputSystem::FingerDown(int finger, Vector2 position) {
    // A finger already down is left alone, so a duplicate press cannot list it twice.
    if (FindTouch(finger) != nullptr) return;
    Touch t;
    t.fingerId = finger;
    t.phase = TouchPhase::Began;
    t.position = position;
    // Quick taps near the last one count up, like a phone's tap count.
    bool quick = now_ - lastTapTime_ <= kTapInterval && Vector2::Distance(position, lastTapPosition_) <= kTapDistance;
    // The interval runs from the last release to this press. After a release at 10.0 s, a press at
    // 10.3 s within 40 pixels counts 2, while one at 10.6 s counts 1.
    t.tapCount = quick ? lastTapCount_ + 1 : 1;
    lastTapCount_ = t.tapCount;
    lastTapPosition_ = position;
    touches_.push_back(t);
    fingersDownThisFrame_.push_back(finger);
}

void InputSystem::FingerMove(int finger, Vector2 position) {
    Touch* t = FindTouch(finger);
    if (t == nullptr) return;
    // Adds up, since several moves can arrive in one frame: 100 to 103 to 107 gives a delta of 7.
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began is kept even if the finger moves in its first frame, or readers would miss the start
    // of the touch.
    if (t->phase != TouchPhase::Began && t->deltaPosition != Vector2::zero()) t->phase = TouchPhase::Moved;
}

void InputSystem::FingerUp(int finger, Vector2 position, bool canceled) {
    Touch* t = FindTouch(finger);
    if (t == nullptr) return;
    // Concerns fingers other than 0, because Apply already holds back an early release of the
    // mouse button before it gets here.
    if (std::find(fingersDownThisFrame_.begin(), fingersDownThisFrame_.end(), finger) != fingersDownThisFrame_.end()) {
        // Down and up in one frame: the release shows on the next frame.
        Pending e(Kind::Touch);
        e.button = finger;
        e.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        e.position = position;
        deferred_.push_back(e);
        return;
    }
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    lastTapTime_ = now_;
}

void InputSystem::RefreshPause() {
    // Either cause is enough to pause, and both must clear to resume: a restored window without
    // focus stays paused. Comparing with paused_ means the engine hears only about changes, so
    // losing focus and then minimising notifies it once.
    bool paused = !focused_ || minimized_;
    if (paused == paused_) return;
    paused_ = paused;
    if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(paused);
}

void InputSystem::Apply(const Pending& e) {
    switch (e.kind) {
        case Kind::Key: {
            size_t i = Index(e.key);
            // None is dropped before any state changes, so GetKey(KeyCode::None) stays false.
            if (e.key == KeyCode::None) return;
            if (e.down) {
                // Only a change from up to down raises the edge; pressing a key that is already
                // held does not.
                if (!held_[i]) down_[i] = true;
                held_[i] = true;
                pressedThisFrame_[i] = true;
            } else if (held_[i]) {
                // Releasing now would clear held_ in the same frame as the press, and code polling
                // GetKey would never see the key down. The event waits in deferred_ and sets up_
                // on the next frame.
                if (pressedThisFrame_[i]) {
                    deferred_.push_back(e);
                } else {
                    held_[i] = false;
                    up_[i] = true;
                }
            }
            break;
        }
        case Kind::MouseButton: {
            if (!ValidButton(e.button)) return;
            size_t b = static_cast<size_t>(e.button);
            mousePosition_ = e.position;
            if (e.down) {
                // The touch starts only on the change to held, matching the release below, which
                // ends it once.
                if (!mouseHeld_[b]) {
                    mouseDown_[b] = true;
                    if (e.button == 0) FingerDown(0, e.position);
                }
                mouseHeld_[b] = true;
                mousePressedThisFrame_[b] = true;
            } else if (mouseHeld_[b]) {
                if (mousePressedThisFrame_[b]) {
                    deferred_.push_back(e);
                } else {
                    mouseHeld_[b] = false;
                    mouseUp_[b] = true;
                    if (e.button == 0) FingerUp(0, e.position, false);
                }
            }
            break;
        }
        case Kind::MouseMove:
            mousePosition_ = e.position;
            // Movement with the left button up is hovering, which moves the pointer without making
            // a touch.
            if (mouseHeld_[0]) FingerMove(0, e.position);
            break;
        // For the wheel, position carries the notches, and all of a frame's wheel events are
        // summed.
        case Kind::Wheel: scroll_ += e.position; break;
        case Kind::Touch:
            if (e.phase == TouchPhase::Began) FingerDown(e.button, e.position);
            else if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) FingerMove(e.button, e.position);
            else FingerUp(e.button, e.position, e.phase == TouchPhase::Canceled);
            break;
        case Kind::Focus:
            focused_ = e.down;
            RefreshPause();
            break;
        case Kind::Minimized:
            minimized_ = e.down;
            RefreshPause();
            break;
    }
}

void InputSystem::ReadSdlEvents() {
    SDL_Event ev;
    int screenH = Screen::height(), screenW = Screen::width();
    // With an 800x600 window and a 1600x1200 screen, window point (100, 50) scales by 2 to x = 200
    // and y = 1200 - 1 - 100 = 1099. SDL counts y down from the top, hence the flip; the 1 puts
    // the top row at 1199. An unknown window or an empty size leaves the scale at 1.
    auto toScreen = [&](int wx, int wy, Uint32 windowId) {
        // Window coordinates may be smaller than the drawable on high-density displays.
        float sx = 1.0f, sy = 1.0f;
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww > 0 && wh > 0) {
                sx = static_cast<float>(screenW) / ww;
                sy = static_cast<float>(screenH) / wh;
            }
        }
        return Vector2(wx * sx, screenH - 1 - wy * sy);
    };
    while (SDL_PollEvent(&ev) != 0) {
        switch (ev.type) {
            case SDL_QUIT:
                if (Engine::HasCurrent()) Engine::Current().Quit();
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is skipped because each repeat would count as a press this frame and
                // could put off a real release.
                if (ev.key.repeat == 0) InjectKey(KeyCodes::FromSdl(ev.key.keysym.sym), true);
                break;
            case SDL_KEYUP: InjectKey(KeyCodes::FromSdl(ev.key.keysym.sym), false); break;
            case SDL_MOUSEMOTION: InjectMouseMove(toScreen(ev.motion.x, ev.motion.y, ev.motion.windowID)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL orders the buttons left, middle, right, while here right is 1 and middle is
                // 2; other buttons become -1 and are dropped.
                int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (button >= 0)
                    InjectMouseButton(button, ev.type == SDL_MOUSEBUTTONDOWN, toScreen(ev.button.x, ev.button.y, ev.button.windowID));
                break;
            }
            case SDL_MOUSEWHEEL:
                InjectMouseWheel(Vector2(static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)));
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: InjectFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: InjectFocus(true); break;
                    case SDL_WINDOWEVENT_MINIMIZED: InjectMinimized(true); break;
                    case SDL_WINDOWEVENT_RESTORED: InjectMinimized(false); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void InputSystem::BeginFrame() {
    // Read once, so every event applied this frame shares one time.
    now_ = Engine::HasCurrent() ? Engine::Current().clock().unscaledTime : 0.0;
    // Adding 1 lets a counter of 0 play script frame 1. Without an engine the frame is 0, for
    // which Parse accepts no events.
    int frame = Engine::HasCurrent() ? static_cast<int>(Engine::Current().clock().frameCount) + 1 : 0;
    down_.fill(false);
    up_.fill(false);
    pressedThisFrame_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mousePressedThisFrame_.fill(false);
    scroll_ = Vector2::zero();
    fingersDownThisFrame_.clear();
    // Removal waits until now so that an ended touch stays visible for the whole frame in which it
    // ended.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = Engine::HasCurrent() ? Engine::Current().clock().unscaledDeltaTime : 0.0f;
    }
    // Releases held back from the frame before come first.
    std::vector<Pending> events = std::move(deferred_);
    // A moved-from vector has unspecified contents, and Apply may add new releases to deferred_
    // below.
    deferred_.clear();
    if (readSdl_) ReadSdlEvents();
    if (script_ != nullptr) {
        for (const InputScript::Event& e : script_->EventsAt(frame)) {
            switch (e.kind) {
                case InputScript::Kind::KeyDown: InjectKey(e.key, true); break;
                case InputScript::Kind::KeyUp: InjectKey(e.key, false); break;
                case InputScript::Kind::TouchDown: InjectTouch(0, TouchPhase::Began, e.position); break;
                case InputScript::Kind::TouchMove: InjectTouch(0, TouchPhase::Moved, e.position); break;
                case InputScript::Kind::TouchUp: InjectTouch(0, TouchPhase::Ended, e.position); break;
                case InputScript::Kind::Press:
                case InputScript::Kind::Screenshot: break;
            }
        }
    }
    // The queue holds earlier injections, then SDL events, then script input, and that order is
    // kept. It is emptied before the callbacks run, so input they inject waits for the next frame.
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    for (const Pending& e : events) Apply(e);
    // A second pass, so a press or screenshot finds this frame's input already applied, even if
    // its line stands before the key lines.
    if (script_ != nullptr) {
        for (const InputScript::Event& e : script_->EventsAt(frame)) {
            if (e.kind == InputScript::Kind::Press) {
                // An unset handler and one that returns false end in the same warning, and the
                // script goes on.
                if (!pressWidget || !pressWidget(e.widget))
                    Log::Warning("Script line " + std::to_string(e.line) + ": could not press '" + e.widget + "'");
            } else if (e.kind == InputScript::Kind::Screenshot) {
                if (takeScreenshot)
                    takeScreenshot(e.file);
                else
                    Log::Warning("Script line " + std::to_string(e.line) + ": nothing draws the frame to take");
            }
        }
    }
}

}  // namespace lodestar
