#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// Moves the save files that an older version kept in another folder into the save folder. The old
// folder is the setting legacySaveFolder (an absolute path); without it nothing is moved. The old
// global file replaces the current one; every other file moves only where the save folder has none.
class OldSaveMigration {
public:
    // "global.dat", then per slot the slot file and its six level files, in the order they are moved.
    static const std::vector<std::string>& FileNames();
    // The setting, when it names a usable folder; a relative or malformed one is refused with an error.
    static std::optional<std::filesystem::path> OldFolder();
    // Moves what oldFolder holds; nothing when it is the save folder itself. Anything there that is not
    // a regular file (a link, a pipe, a folder) is left alone without being opened.
    static void Run(const std::filesystem::path& oldFolder);
};

}  // namespace lodestar
