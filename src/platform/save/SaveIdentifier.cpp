/*
 * Splits an identifier at its first tag separator, then takes an absolute path as it stands or
 * puts a plain name under the data folder.
 */
#include "platform/save/SaveIdentifier.h"

#include "platform/core/Paths.h"

namespace lodestar {

std::optional<SaveIdentifier> SaveIdentifier::Parse(std::string_view id, std::string& error) {
    SaveIdentifier result;
    std::string_view file = id;
    if (size_t at = id.find(kTagSeparator); at != std::string_view::npos) {
        file = id.substr(0, at);
        // An identifier that ends in the separator gets an empty tag, which still counts as given.
        result.tag = std::string(id.substr(at + kTagSeparator.size()));
    }
    if (file.find('\0') != std::string_view::npos) {
        error = "file name holds a NUL byte";
        return std::nullopt;
    }
    if (!file.empty() && file.front() == '/') {
        result.path = std::filesystem::path(file);
        return result;
    }
    // This refuses ".." anywhere, even inside a name such as "a..b".
    bool leaves = file.find_first_of("/\\") != std::string_view::npos || file.find("..") != std::string_view::npos;
    if (file.empty() || leaves) {
        error = "not a plain file name in the data folder";
        return std::nullopt;
    }
    result.path = Paths::DataDir() / std::filesystem::path(file);
    result.inDataFolder = true;
    return result;
}

}  // namespace lodestar
