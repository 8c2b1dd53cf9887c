#pragma once

#include <filesystem>

namespace lodestar {

// The three folders the game uses: saved games and service files (data), settings.json (config),
// and the shipped tables such as brushes and languages (resources).
class Paths {
public:
    // $XDG_DATA_HOME/lodestar, else ~/.local/share/lodestar, unless overridden (--data-dir, tests).
    static std::filesystem::path DataDir();
    // $XDG_CONFIG_HOME/lodestar, else ~/.config/lodestar, unless overridden.
    static std::filesystem::path ConfigDir();
    // $LODESTAR_RESOURCES, else the source tree's data/ folder.
    static std::filesystem::path ResourceDir();

    static void SetDataDir(const std::filesystem::path& dir);
    static void SetConfigDir(const std::filesystem::path& dir);
    static void SetResourceDir(const std::filesystem::path& dir);
    // Back to the environment's folders.
    static void Reset();
};

}  // namespace lodestar
