/*
 * Checks that unlocks and best scores survive in achievements.json and that a damaged file does no
 * lasting harm. The first test goes through the static Achievements calls, then inspects the JSON
 * and reads it with new LocalAchievements objects, which can know only what reached the disk. The
 * folder has to exist before the engine or a service, since it sets the data directory.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Achievements.h"
#include "platform/services/LocalAchievements.h"
#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace lodestar {
namespace {

std::string Text(const SaveTestFolder& folder) {
    std::vector<uint8_t> bytes = folder.Bytes("achievements.json");
    return {bytes.begin(), bytes.end()};
}

TEST(ServicesAchievements, TheLocalServiceKeepsUnlocksAndBestScoresInTheDataFolder) {
    SaveTestFolder folder;
    Engine engine;
    EXPECT_FALSE(Achievements::IsUnlocked("MinerFling"));
    Achievements::Unlock("MinerFling");
    Achievements::Unlock("MinerFling");
    Achievements::ReportScore("FarthestRagDollFling", 5210);
    Achievements::ReportScore("FarthestRagDollFling", 4000);  // lower: the best stays
    Achievements::ReportScore("TopMiners", 0);
    EXPECT_TRUE(Achievements::IsUnlocked("MinerFling"));
    EXPECT_FALSE(Achievements::IsUnlocked("NewbieMiner"));

    nlohmann::json saved = nlohmann::json::parse(Text(folder));
    // Two unlocks of the same name leave one entry.
    EXPECT_EQ(saved["achievements"], nlohmann::json::array({"MinerFling"}));
    EXPECT_EQ(saved["leaderboards"]["FarthestRagDollFling"], 5210);
    // A first score of 0 is stored, unlike a board without any score, which gives nullopt below.
    EXPECT_EQ(saved["leaderboards"]["TopMiners"], 0);

    // A later run reads them back.
    LocalAchievements again;
    EXPECT_TRUE(again.IsAchievementUnlocked("MinerFling"));
    EXPECT_EQ(again.BestScore("FarthestRagDollFling"), 5210);
    EXPECT_EQ(again.BestScore("TopEarners"), std::nullopt);
    again.SubmitScore("FarthestRagDollFling", 6000);
    // The temporary reads the file while again is still alive, so SubmitScore must have written it
    // at once.
    EXPECT_EQ(LocalAchievements().BestScore("FarthestRagDollFling"), 6000);
}

TEST(ServicesAchievements, ADamagedFileCountsAsEmptyAndIsReplacedOnTheNextChange) {
    // The first text is not JSON, the second has the wrong top-level type, and the last two hold a
    // member of the wrong type.
    for (const char* damaged : {"{not json", "[1, 2]", "{\"achievements\": 5}", "{\"leaderboards\": []}"}) {
        SaveTestFolder folder;
        std::string text = damaged;
        folder.Write("achievements.json", std::vector<uint8_t>(text.begin(), text.end()));
        // Capturing starts before the service is built, so errors from its constructor would count
        // too.
        LogCapture log;
        LocalAchievements service;
        EXPECT_FALSE(service.IsAchievementUnlocked("MinerFling")) << damaged;
        EXPECT_FALSE(service.IsAchievementUnlocked("MinerFling"));
        // Two lookups give one error: the damage is not reported per call.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << damaged;
        service.UnlockAchievement("MoonMiner");
        EXPECT_TRUE(LocalAchievements().IsAchievementUnlocked("MoonMiner")) << damaged;
    }
}

}  // namespace
}  // namespace lodestar
