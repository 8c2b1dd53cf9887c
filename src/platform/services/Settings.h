#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lodestar {

// settings.json in the config folder: device and service settings, each read with its default.
// A missing or damaged file means every default (one logged error for a damaged one).
class Settings {
public:
    static bool GetBool(std::string_view key, bool fallback);
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static std::string GetString(std::string_view key, const std::string& fallback);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, const std::string& value);
    // Writes the file by temporary file and rename; false (and a logged error) when that fails.
    static bool Save();

    // Forgets what was read, so the next get reads the file again (the config folder changed).
    static void Reload();
    static std::filesystem::path file();
};

}  // namespace lodestar
