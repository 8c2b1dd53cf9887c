/*
 * Keeps the settings as one JSON object in memory, guarded by one mutex. The first access reads
 * the file; getters and setters then work on that copy, and Save writes it out whole. Setters
 * leave the disk alone, so a Reload without a Save drops their changes.
 */
#include "platform/services/Settings.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/save/SaveDisk.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace lodestar {

namespace {
std::mutex gMutex;
bool gLoaded = false;
nlohmann::json gValues = nlohmann::json::object();

// The caller must hold gMutex, since this replaces the shared object without locking.
nlohmann::json& Values() {
    if (gLoaded) return gValues;
    // Set before the file is read, so a missing or damaged one is tried once, not on every get.
    gLoaded = true;
    gValues = nlohmann::json::object();
    std::ifstream in(Settings::file());
    if (!in) return gValues;
    // The false turns off parse exceptions; bad text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Settings: " + Settings::file().string() + " is not a JSON object; using defaults");
        return gValues;
    }
    gValues = std::move(parsed);
    return gValues;
}

template <class T>
T Get(std::string_view key, const T& fallback, bool (nlohmann::json::*is)() const noexcept) {
    std::lock_guard lock(gMutex);
    const nlohmann::json& values = Values();
    auto it = values.find(std::string(key));
    // A value of the wrong type counts as missing: GetInt on a stored 2.5 gives the fallback,
    // while GetFloat accepts both 2 and 2.5.
    if (it == values.end() || !((*it).*is)()) return fallback;
    return it->template get<T>();
}

template <class T>
void Set(std::string_view key, const T& value) {
    std::lock_guard lock(gMutex);
    Values()[std::string(key)] = value;
}
}  // namespace

bool Settings::GetBool(std::string_view key, bool fallback) { return Get(key, fallback, &nlohmann::json::is_boolean); }
int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &nlohmann::json::is_number_integer);
}
float Settings::GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &nlohmann::json::is_number); }
std::string Settings::GetString(std::string_view key, const std::string& fallback) {
    return Get(key, fallback, &nlohmann::json::is_string);
}

void Settings::SetBool(std::string_view key, bool value) { Set(key, value); }
void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }
void Settings::SetString(std::string_view key, const std::string& value) { Set(key, value); }

bool Settings::Save() {
    std::lock_guard lock(gMutex);
    // Values() loads the file if needed, so saving after a single Set keeps the other keys.
    std::string text = Values().dump(2) + "\n";
    std::filesystem::path target = file();
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::string error;
    if (!SaveDisk::Write(target, std::vector<uint8_t>(text.begin(), text.end()), error)) {
        Log::Error("Settings: cannot write " + target.string() + ": " + error);
        return false;
    }
    return true;
}

void Settings::Reload() {
    std::lock_guard lock(gMutex);
    gLoaded = false;
}

std::filesystem::path Settings::file() { return Paths::ConfigDir() / "settings.json"; }

}  // namespace lodestar
