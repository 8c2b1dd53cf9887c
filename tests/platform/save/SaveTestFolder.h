/*
 * Gives a test its own temporary data directory: building the object points Paths at it, and
 * destroying it resets Paths and deletes the directory, so it must outlive whatever still uses
 * those files.
 */
#pragma once

#include "platform/core/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lodestar {

// A fresh data folder for one test, removed afterwards.
class SaveTestFolder {
public:
    SaveTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestar-save-XXXXXX").string();
        // mkdtemp fills in the X's in place, hence the writable, non-const pattern.
        path_ = ::mkdtemp(pattern.data());
        Paths::SetDataDir(path_);
    }
    ~SaveTestFolder() {
        Paths::Reset();
        // With an error_code, remove_all reports failure without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SaveTestFolder(const SaveTestFolder&) = delete;
    SaveTestFolder& operator=(const SaveTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // A file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

}  // namespace lodestar
