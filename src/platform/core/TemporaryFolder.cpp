/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/core/TemporaryFolder.h"

#include <stdlib.h>

namespace lodestar {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in pattern itself; on failure path_ stays empty and the
    // destructor does nothing.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace lodestar
