#include "app/CommandLine.h"
#include "game/SaveTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"

#include <cstdio>

using namespace lodestar;

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::fprintf(stderr, "lodestar: %s\n\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!cl.dataDir.empty()) Paths::SetDataDir(cl.dataDir);
    if (!SceneManager::IsRegistered(cl.scene)) {
        std::string names;
        for (const auto& n : SceneManager::RegisteredScenes()) names += "  " + n + "\n";
        std::fprintf(stderr, "lodestar: no scene named '%s'; the scenes are:\n%s", cl.scene.c_str(), names.c_str());
        return 2;
    }

    Engine engine(EngineConfig{cl.headless, cl.headless ? 1.0f / 60.0f : 0.0f});
    RegisterSaveTypes();
    SceneManager::LoadScene(cl.scene);
    for (long frame = 0; !engine.quitRequested() && (!cl.frames || frame < *cl.frames); ++frame) engine.Step();
    return 0;
}
