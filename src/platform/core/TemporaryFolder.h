#pragma once

#include <filesystem>
#include <string>

namespace lodestar {

// A fresh, empty folder in the system's temporary folder, removed with its contents when this goes.
// Tools and tests keep their data and settings in one, so they never touch the player's folders.
class TemporaryFolder {
public:
    // The folder is named PREFIX-XXXXXX; path() is empty when it could not be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lodestar
