/*
 * Reads a file in one go through a string stream.
 */
#include "platform/core/TextFile.h"

#include <fstream>
#include <sstream>

namespace lodestar {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path) {
    // Binary mode keeps line endings and the byte count as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lodestar
