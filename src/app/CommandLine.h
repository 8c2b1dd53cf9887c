#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// The game's command-line flags.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::string scene = "00_IntroScene";
    // A PNG of the last frame is written here when the run ends.
    std::string screenshot;
    // Input played back by frame (see InputScript).
    std::string script;
    // A world to play (0 to 5) or the tutorial, started at the loading scene in the save slot `slot`,
    // as the level select starts it.
    std::optional<int> level;
    bool tutorial = false;
    int slot = 1;
    // Seeds the random generator once at start-up, for a run that plays the same every time.
    std::optional<uint32_t> seed;
    // Empty when the arguments were understood.
    std::string error;

    // The loading scene when a level or the tutorial was asked for.
    static constexpr const char* kLoadingScene = "03_LoadingScene";

    static CommandLine Parse(const std::vector<std::string>& args);
    bool PlaysALevel() const { return level.has_value() || tutorial; }
    static std::string Usage();
};

}  // namespace lodestar
