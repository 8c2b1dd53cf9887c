#pragma once

#include <filesystem>

namespace lodestar {

// The three folders the game uses: saved games and service files (data), settings.json (config),
// and the shipped tables such as brushes and languages (resources).
class Paths {
public:
    // $XDG_DATA_HOME/lodestar, else ~/.local/share/lodestar, unless overridden (--data-dir, tests).
    static std::filesystem::path DataDir();
    // The config override; else a chosen data folder, which then holds settings.json as well, so that
    // a run given its own folder touches nothing else; else $XDG_CONFIG_HOME/lodestar or ~/.config/lodestar.
    static std::filesystem::path ConfigDir();
    // The override; else $LODESTAR_DATA; else found from where the program lives: the source tree's
    // data/ for a program in the build tree, PREFIX/share/lodestar for one installed in PREFIX/bin.
    static std::filesystem::path ResourceDir();

    static void SetDataDir(const std::filesystem::path& dir);
    static void SetConfigDir(const std::filesystem::path& dir);
    static void SetResourceDir(const std::filesystem::path& dir);
    // Back to the environment's folders.
    static void Reset();
};

}  // namespace lodestar
