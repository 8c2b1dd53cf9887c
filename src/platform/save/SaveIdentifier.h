#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lodestar {

// A save identifier split up: "file?tag=name" addresses one value, a bare file name the whole file.
struct SaveIdentifier {
    static constexpr std::string_view kTagSeparator = "?tag=";

    std::filesystem::path path;
    std::optional<std::string> tag;
    // A plain file name, placed in the data folder (an absolute path is taken as it stands).
    bool inDataFolder = false;

    // Refuses (with the reason) a relative file part that is empty or could leave the data folder:
    // a path separator or "..".
    static std::optional<SaveIdentifier> Parse(std::string_view id, std::string& error);
};

}  // namespace lodestar
