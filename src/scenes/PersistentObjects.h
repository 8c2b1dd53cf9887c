#pragma once

namespace lodestar {

// The objects kept across scene loads: LevelManager, StarSystemManager and the start-up services
// (the ads start-up, PushManager and the frame-rate watchdog, StartUpServices).
//
// The intro "00_IntroScene" holds them, so a game started as usual keeps the intro's. The menu, the
// level select and the loading scene hold the same set, so that each of them also works when started
// on its own with --scene; when the intro's are alive, their copies of the kept managers destroy
// themselves at wake-up (the LevelManager copy re-applies the saved mute first), and only their
// frame-rate watchdog stays, watching that scene. A scene started on its own plays slot 1.
class PersistentObjects {
public:
    // Call inside the scene's build.
    static void AddTo();
};

}  // namespace lodestar
