#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// File access for the store. Writes never touch the target until the new bytes are safely on disk:
// they go to a temporary file of a fresh name in the same folder (created exclusively, never through
// a link), are fsync'ed and renamed over it, so a failed write leaves the old file as it was and two
// writers never share a temporary file. Only regular files are read or moved: a FIFO or device there
// is refused at once instead of blocking.
class SaveDisk {
public:
    // Far above any file the game writes; guards a read against a huge stray file.
    static constexpr size_t kMaxFileSize = 16u << 20;

    // The whole file, or nullopt with the reason. `missing` is set when there is no such file.
    static std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& path, std::string& error,
                                                    bool& missing);
    static bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);
    // Moves a file over another in one step; across file systems it copies, syncs, renames and then
    // removes the source.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
    static bool Remove(const std::filesystem::path& path, std::string& error);
};

}  // namespace lodestar
