/*
 * Works out the game's folders afresh on each call, trying an override first, then the
 * environment, then a default. The overrides are process-wide, and an empty path means that none
 * is set, so a setter or Reset takes effect at the next call. Folders are only named here, not
 * created.
 */
#include "platform/core/Paths.h"

#include <algorithm>
#include <cstdlib>

namespace lodestar {

namespace {
std::filesystem::path gDataOverride;
std::filesystem::path gConfigOverride;
std::filesystem::path gResourceOverride;

// A relative value in the variable is ignored, as the XDG rules require an absolute path. With
// HOME=/home/player and the fallback .config the result is /home/player/.config/lodestar; without
// HOME it starts from the current folder.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "lodestar";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / fallback / "lodestar";
}

// Compares whole path components, so /src/build2 is not inside /src/build. Only the folder is
// resolved; the file must already be a resolved path. A folder that cannot be resolved contains
// nothing.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    if (ec || root.empty()) return false;
    auto [stop, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return stop == root.end();
}
}  // namespace

std::filesystem::path Paths::DataDir() {
    return gDataOverride.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : gDataOverride;
}

std::filesystem::path Paths::ConfigDir() {
    if (!gConfigOverride.empty()) return gConfigOverride;
    if (!gDataOverride.empty()) return gDataOverride;
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Paths::ResourceDir() {
    if (!gResourceOverride.empty()) return gResourceOverride;
    const char* env = std::getenv("LODESTAR_DATA");
    if (env != nullptr && env[0] != '\0') return env;
    std::error_code ec;
    // On Linux this link names the running executable, whatever the current folder is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && Inside(program, LODESTAR_BUILD_DIR)) return LODESTAR_SOURCE_DATA_DIR;
    // Two steps up from /usr/bin/game is /usr, which gives /usr/share/lodestar.
    return program.parent_path().parent_path() / "share" / "lodestar";
}

void Paths::SetDataDir(const std::filesystem::path& dir) { gDataOverride = dir; }
void Paths::SetConfigDir(const std::filesystem::path& dir) { gConfigOverride = dir; }
void Paths::SetResourceDir(const std::filesystem::path& dir) { gResourceOverride = dir; }

void Paths::Reset() {
    gDataOverride.clear();
    gConfigOverride.clear();
    gResourceOverride.clear();
}

}  // namespace lodestar
