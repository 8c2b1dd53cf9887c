#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lodestar {

class TextFile {
public:
    // The file's whole contents, or none when it cannot be opened.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace lodestar
