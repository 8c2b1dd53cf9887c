#pragma once

#include "platform/save/SaveEntry.h"
#include "platform/save/SaveFile.h"

#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// The text form of a save file for lodestar-save: one line per record in file order, "tag kind type
// values...", kind being value, array or list and records printed field by field in braces.
class SaveDump {
public:
    struct Result {
        std::vector<std::string> lines;
        // One line per record that could not be decoded; the damage that ended the walk is the file's.
        std::vector<std::string> problems;
    };

    static Result Describe(const SaveFile& file);
    // The line of one record, or nullopt with the reason.
    static std::optional<std::string> Line(const SaveFile& file, const SaveEntry& entry, std::string& error);
};

}  // namespace lodestar
