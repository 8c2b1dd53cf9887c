#include "app/CommandLine.h"
#include "game/GameData.h"
#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/PrintableText.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace lodestar;

namespace {
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && *driver != '\0') return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int signal) { gStopSignal = signal; }

// Ctrl-C and SIGTERM end the run as the window's close button does: the loop stops, the screenshot is
// written and the files are closed. A second one kills a run that does not stop.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The run's own folder for saves, service files and settings; false (with the message printed) when
// DIR cannot be one.
bool UseDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        const bool taken = std::filesystem::exists(dir);
        std::fprintf(stderr, "lodestar: --data-dir %s %s\n", dir.c_str(),
                     taken ? "is a file, not a folder" : ("cannot be made: " + ec.message()).c_str());
        return false;
    }
    Paths::SetDataDir(dir);
    return true;
}

// Logs each scene as it becomes the active one or is added on top, so a run's log shows the road it
// took. `shown` holds the names logged so far, in load order.
void LogSceneChanges(std::vector<std::string>& shown) {
    std::vector<std::string> now;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) now.push_back(SceneManager::GetSceneAt(i)->name());
    if (now == shown) return;
    Scene* active = SceneManager::GetActiveScene();
    for (const std::string& name : now) {
        if (std::find(shown.begin(), shown.end(), name) != shown.end()) continue;
        Log::Info((active != nullptr && active->name() == name ? "Scene active: " : "Scene added: ") + name);
    }
    shown = std::move(now);
}

// The kept game state as the level select leaves it for the loading scene (--level, --tutorial); the
// loading scene's own copy gives way to it.
void ChooseLevel(const CommandLine& cl) {
    auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levels->saveSlot = cl.slot;
    levels->currentLevel = cl.tutorial ? Mars : static_cast<Level_Enum>(*cl.level);
    levels->tutorialLevel = cl.tutorial;
    levels->challengeLevel = false;
    levels->levelSelectScreen = false;
}
}  // namespace

int main(int argc, char** argv) {
    CatchStopSignals();
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "lodestar: %s\n\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (!SceneManager::IsRegistered(cl.scene)) {
        std::string names;
        for (const auto& n : SceneManager::RegisteredScenes()) names += "  " + n + "\n";
        std::fprintf(stderr, "lodestar: no scene named '%s'; the scenes are:\n%s",
                     PrintableText::Of(cl.scene).c_str(), names.c_str());
        return 2;
    }
    std::unique_ptr<InputScript> script;
    if (!cl.script.empty()) {
        std::string error;
        auto loaded = InputScript::Load(cl.script, error);
        if (!loaded) {
            std::fprintf(stderr, "lodestar: --script %s\n", error.c_str());
            return 2;
        }
        script = std::make_unique<InputScript>(std::move(*loaded));
    }
    if (!cl.dataDir.empty() && !UseDataDir(cl.dataDir)) return 1;
    if (std::string error; !GameData::Check(error)) {
        std::fprintf(stderr, "lodestar: %s\n", error.c_str());
        return 1;
    }
    if (!cl.headless && !HasDisplay()) {
        std::fputs("lodestar: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                   "Run it headless instead, e.g.: lodestar --headless --frames 600\n",
                   stderr);
        return 1;
    }

    Engine engine(EngineConfig{cl.headless, cl.headless ? 1.0f / 60.0f : 0.0f});
    PresentationOptions options;
    options.headless = cl.headless;
    if (!PresentationSystems::AddTo(engine, options)) {
        std::fputs(cl.headless ? "lodestar: cannot create the offscreen frame.\n"
                               : "lodestar: cannot open a window. Run it headless instead: lodestar --headless\n",
                   stderr);
        return 1;
    }
    Renderer* renderer = engine.Get<Renderer>();
    if (!cl.screenshot.empty()) renderer->SetKeepFrames(true);
    if (script) engine.Get<InputSystem>()->SetScript(std::move(script));
    RegisterSaveTypes();
    if (cl.seed) Random::InitState(*cl.seed);
    if (cl.PlaysALevel()) ChooseLevel(cl);
    SceneManager::LoadScene(cl.scene);
    std::vector<std::string> scenesShown;
    LogSceneChanges(scenesShown);

    // The game runs at a fixed 60 frames a second, since several game values are charged per frame;
    // only a headless run of a set number of frames goes as fast as it can.
    const bool paced = !cl.headless || !cl.frames;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto next = Clock::now();
    for (long frame = 0; !engine.quitRequested() && (!cl.frames || frame < *cl.frames); ++frame) {
        engine.Step();
        LogSceneChanges(scenesShown);
        // Checked after the step, so that even an early signal leaves a frame for the screenshot.
        if (gStopSignal != 0) break;
        if (!paced) continue;
        next += frameTime;
        auto now = Clock::now();
        if (next < now - frameTime) next = now;  // fell behind: do not race to catch up
        std::this_thread::sleep_until(next);
    }
    if (!cl.screenshot.empty() && !renderer->SaveScreenshot(cl.screenshot)) {
        std::fprintf(stderr, "lodestar: could not write the screenshot %s\n", cl.screenshot.c_str());
        return 1;
    }
    return 0;
}
