/*
 * Checks the text tables, the language switch and the answer for an unknown key through the static
 * calls of Localization. The settings and the chosen language are shared by the whole process, so
 * the fixture points Paths at a scratch folder, then reloads Settings and Localization, and puts
 * the usual folder back after each case.
 */
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Localization.h"
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lodestar {
namespace {

class ServicesLocalization : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / "lodestar_localization_test";
        // The folder's name is fixed, so settings left by an interrupted run would otherwise be
        // read by this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Paths::SetConfigDir(dir);
        Settings::Reload();
        Localization::Reload();
    }
    void TearDown() override {
        Localization::Reload();
        Paths::Reset();
        Settings::Reload();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(ServicesLocalization, EveryLanguageHasEveryKeyWithAText) {
    auto english = Localization::Keys(Language::English);
    ASSERT_FALSE(english.empty());
    for (const char* key : {"Loading/LOADING", "Loading/GENERATING MINE", "Game/OWNED", "Main Menu/GAME 1", "Main Menu/GAME 2",
                            "Main Menu/GAME 3", "Main Menu/EMPTY"})
        EXPECT_TRUE(std::find(english.begin(), english.end(), key) != english.end()) << key;
    for (Language l : Localization::Languages()) {
        // Comparing the whole lists also compares their order: a key that is missing, extra or out
        // of place in one language fails here.
        EXPECT_EQ(Localization::Keys(l), english) << Localization::LanguageName(l);
        Localization::SetLanguage(l);
        for (const std::string& key : english) {
            EXPECT_FALSE(Localization::Get(key).empty()) << key;
            // Both searches agree when a key has one slash or none, so this refuses a second
            // slash.
            EXPECT_EQ(key.find('/'), key.rfind('/')) << key;
        }
    }
}

TEST_F(ServicesLocalization, SwitchingLanguageChangesTextsAndIsKept) {
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(Localization::Get("Main Menu/EMPTY"), "EMPTY");
    EXPECT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localization::currentLanguageName(), "German");
    EXPECT_EQ(Localization::Get("Main Menu/EMPTY"), "LEER");
    EXPECT_EQ(Localization::Get("Game/IRON"), "EISEN");
    // An unknown name returns false and leaves German in force.
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::currentLanguage(), Language::German);
    // The choice outlives the process: it is in the settings.
    Settings::Reload();
    Localization::Reload();
    EXPECT_EQ(Localization::currentLanguage(), Language::German);
}

TEST_F(ServicesLocalization, AMissingKeyShowsItsLastPartAndLogsOnce) {
    Localization::SetLanguage(Language::French);
    LogCapture log;
    EXPECT_EQ(Localization::Get("Store/LASER BEAM"), "LASER BEAM");
    EXPECT_EQ(Localization::Get("Store/LASER BEAM"), "LASER BEAM");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // A key without a slash comes back whole. This stands after the count, so a warning of its own
    // cannot disturb it.
    EXPECT_EQ(Localization::Get("NOSECTION"), "NOSECTION");
}

}  // namespace
}  // namespace lodestar
