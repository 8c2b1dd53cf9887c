#pragma once

#include <string>

namespace lodestar {

// The tables the game ships in its data folder (brushes, languages, the tutorial's mine). The game and
// its tools check them before anything else, so that a missing or broken data folder is one clear
// message and a failed start instead of hundreds of errors and an empty mine.
class GameData {
public:
    // False with a message naming the folder or the first file that is missing or does not load.
    static bool Check(std::string& error);
};

}  // namespace lodestar
