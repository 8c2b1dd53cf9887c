#pragma once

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
    // Empty when the arguments were understood.
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace lodestar
