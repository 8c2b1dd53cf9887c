/*
 * Checks that settings survive a save and reload, that absent, mistyped or damaged values give the
 * caller's default, and that folders follow the environment unless one is chosen. Paths picks the
 * folder and Settings reads settings.json from it, both through static calls, so state would leak
 * from test to test. The fixture therefore points Paths at a temporary folder and undoes that
 * afterwards, while the folder test restores the environment itself.
 */
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace lodestar {
namespace {

class CoreSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side from sharing one settings.json.
        dir = std::filesystem::temp_directory_path() / ("lodestar-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Paths::SetConfigDir(dir);
        Settings::Reload();
    }
    void TearDown() override {
        // Paths goes back first, so that the reload no longer refers to the folder about to be
        // removed.
        Paths::Reset();
        Settings::Reload();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(CoreSettings, DefaultsWithoutAFileAndValuesAfterSave) {
    EXPECT_FALSE(Settings::GetBool("debugKeys", false));
    EXPECT_EQ(Settings::GetInt("saveMailPort", 587), 587);
    Settings::SetBool("debugKeys", true);
    Settings::SetString("socialPageUrl", "https://example.org/");
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();
    EXPECT_TRUE(Settings::GetBool("debugKeys", false));
    EXPECT_EQ(Settings::GetString("socialPageUrl", ""), "https://example.org/");
    // A value of the wrong type reads as its default.
    EXPECT_EQ(Settings::GetInt("socialPageUrl", 7), 7);
}

TEST_F(CoreSettings, DamagedFileMeansDefaultsAndOneError) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // first read. SetUp has already called Reload, so the error counted below has to come from a
    // Get call, not from Reload.
    std::ofstream(dir / "settings.json") << "{ not json";
    LogCapture log;
    EXPECT_EQ(Settings::GetFloat("x", 1.5f), 1.5f);
    // A second key must not report the same damaged file again.
    EXPECT_EQ(Settings::GetFloat("y", 2.5f), 2.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(CorePaths, XdgFoldersAndOverrides) {
    // The folders the test run itself lives in come back afterwards.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        // An empty optional keeps "not set" apart from "set to nothing", so the loop at the end
        // knows when to unset.
        saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    Paths::Reset();
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/tmp/xdg-data/lodestar"));
    EXPECT_EQ(Paths::ConfigDir(), std::filesystem::path("/tmp/xdg-config/lodestar"));
    // A relative XDG value is ignored, as the base-directory rules say.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/home/miner", 1);
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/home/miner/.local/share/lodestar"));
    // A chosen data folder holds the settings too, unless a config folder is chosen as well.
    Paths::SetDataDir("/tmp/chosen");
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/tmp/chosen"));
    EXPECT_EQ(Paths::ConfigDir(), std::filesystem::path("/tmp/chosen"));
    EXPECT_EQ(Settings::file(), std::filesystem::path("/tmp/chosen/settings.json"));
    Paths::SetConfigDir("/tmp/config");
    EXPECT_EQ(Paths::ConfigDir(), std::filesystem::path("/tmp/config"));
    Paths::Reset();
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

}  // namespace
}  // namespace lodestar
