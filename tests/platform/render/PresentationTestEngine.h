#pragma once

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace lodestar {

// A headless engine with the presenting systems: input, swipes, events, silent sound and a renderer
// that draws nothing (or, with pixels, the offscreen software frame).
struct PresentationTestEngine {
    explicit PresentationTestEngine(bool pixels = false, int width = 1280, int height = 720) {
        PresentationOptions options;
        options.headless = true;
        options.nullRenderer = !pixels;
        options.width = width;
        options.height = height;
        PresentationSystems::AddTo(engine, options);
    }

    InputSystem& input() { return *engine.Get<InputSystem>(); }
    EventSystem& events() { return *engine.Get<EventSystem>(); }
    Renderer& renderer() { return *engine.Get<Renderer>(); }
    NullAudioBackend& sounds() { return static_cast<NullAudioBackend&>(engine.Get<SoundManager>()->backend()); }

    // A tap of finger 0 (the mouse) at a screen point: down this frame, up the next.
    void Tap(Vector2 at) {
        input().InjectTouch(0, TouchPhase::Began, at);
        engine.Step();
        input().InjectTouch(0, TouchPhase::Ended, at);
        engine.Step();
    }

    Engine engine{EngineConfig{true, 1.0f / 60.0f}};
};

}  // namespace lodestar
