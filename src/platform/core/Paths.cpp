#include "platform/core/Paths.h"

#include <cstdlib>

namespace lodestar {

namespace {
std::filesystem::path gDataOverride;
std::filesystem::path gConfigOverride;
std::filesystem::path gResourceOverride;

std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "lodestar";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / fallback / "lodestar";
}
}  // namespace

std::filesystem::path Paths::DataDir() {
    return gDataOverride.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : gDataOverride;
}

std::filesystem::path Paths::ConfigDir() {
    return gConfigOverride.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : gConfigOverride;
}

std::filesystem::path Paths::ResourceDir() {
    if (!gResourceOverride.empty()) return gResourceOverride;
    const char* env = std::getenv("LODESTAR_RESOURCES");
    if (env != nullptr && env[0] != '\0') return env;
    return LODESTAR_RESOURCE_DIR;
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
