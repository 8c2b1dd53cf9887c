#pragma once

#include <string>

namespace lodestar {

class Engine;

struct PresentationOptions {
    // No window and no sound device: an offscreen software frame (or none) and silent sound.
    bool headless = true;
    // Headless without pixels at all (tests that do not look at the picture).
    bool nullRenderer = false;
    int width = 1280;
    int height = 720;
    std::string title = "Lodestar";
};

// Adds the presenting systems to an engine, in the order the frame needs them: InputSystem,
// SwipeRecognizer, EventSystem (script presses go to it), SoundManager (also as GlobalMute), Renderer.
class PresentationSystems {
public:
    // False when the window or the offscreen frame cannot be made (the reason is logged).
    static bool AddTo(Engine& engine, const PresentationOptions& options);
};

}  // namespace lodestar
