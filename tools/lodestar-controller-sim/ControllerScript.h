#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// Held inputs frame by frame, from lines "N input..." that hold the listed inputs (left, right, up,
// down, jump, jetpack, mine) for N frames; "N" alone is N idle frames. Blank lines and lines starting
// with '#' are skipped.
struct ControllerScript {
    struct Inputs {
        bool left = false, right = false, up = false, down = false;
        bool jump = false, jetpack = false, mine = false;
    };

    // More frames than any sensible run; keeps a typo from allocating without end.
    static constexpr long kMaxFrames = 1000000;

    std::vector<Inputs> frames;

    // False with a message naming the line of the first fault.
    static bool Parse(std::string_view text, ControllerScript& script, std::string& error);
    static bool Load(const std::string& path, ControllerScript& script, std::string& error);
};

}  // namespace lodestar
