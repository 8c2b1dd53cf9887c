#pragma once

namespace lodestar {

// The start-up services as one set of objects for the scene that starts the game: the ads start-up,
// the push manager (kept across scenes) and the frame-rate watchdog (of that scene only). Adding them
// again in a later scene is harmless: the ads are started and push is set up once per run.
class StartUpServices {
public:
    // Call inside the scene's build.
    static void AddTo();
};

}  // namespace lodestar
