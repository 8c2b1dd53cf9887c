/*
 * Takes LocalRewardedAds through its life: Initialize starts a loading delay, passing frames make
 * the ad ready, Show hands over a callback, and a later frame delivers the result. One case lets
 * an Engine run the frames, another calls BeginFrame by hand, and the last builds the options from
 * Settings.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace lodestar {
namespace {

TEST(ServicesRewardedAds, ChosenResultArrivesAFrameAfterShowOnceReady) {
    for (AdShowResult chosen : {AdShowResult::Finished, AdShowResult::Skipped, AdShowResult::Failed}) {
        // Frames of 0.25 s make the delay countable: the 1 s load ends with the fourth frame,
        // three from RunFrames and one from Step.
        Engine engine(EngineConfig{true, 0.25f});
        auto* ads = engine.Add<RewardedAds>(std::make_unique<LocalRewardedAds>(LocalRewardedAds::Options{chosen, 1.0f}));
        EXPECT_EQ(&RewardedAds::Current(), ads);
        EXPECT_TRUE(ads->isSupported());
        EXPECT_FALSE(ads->IsReady("rewardedVideo"));
        ads->Initialize("0000000", true);
        EXPECT_TRUE(ads->testMode);
        engine.RunFrames(3);
        EXPECT_FALSE(ads->IsReady("rewardedVideo"));  // 0.75 s in
        engine.Step();
        ASSERT_TRUE(ads->IsReady("rewardedVideo"));

        std::vector<AdShowResult> results;
        ads->Show("rewardedVideo", [&results](AdShowResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty());  // never inside Show
        // Show uses up the loaded ad, and the next has to load first.
        EXPECT_FALSE(ads->IsReady("rewardedVideo"));
        engine.Step();
        EXPECT_EQ(results, std::vector<AdShowResult>{chosen});
        // Ten frames are 2.5 s, longer than the 1 s load, and the callback must not come a second
        // time.
        engine.RunFrames(10);
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(ads->IsReady("rewardedVideo"));  // the next one has loaded
    }
}

TEST(ServicesRewardedAds, UnsupportedOrNotReadyFails) {
    Engine engine;
    // Without a result there are no local ads. The delay is zero, so the failure cannot come from
    // waiting.
    LocalRewardedAds ads(LocalRewardedAds::Options{std::nullopt, 0.0f});
    ads.Initialize("0000000", false);
    EXPECT_FALSE(ads.isInitialized());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    std::optional<AdShowResult> result;
    ads.Show("rewardedVideo", [&result](AdShowResult r) { result = r; });
    // No engine owns this object, so the test runs its frame itself to deliver the callback.
    ads.BeginFrame();
    EXPECT_EQ(result, AdShowResult::Failed);

    LocalRewardedAds slow(LocalRewardedAds::Options{AdShowResult::Finished, 5.0f});
    slow.Initialize("0000000", false);
    slow.Show("rewardedVideo", [&result](AdShowResult r) { result = r; });
    // Clears the Failed left by the first object. As this comes after Show, a callback made inside
    // Show would be wiped too, so the value checked below must come from BeginFrame.
    result.reset();
    slow.BeginFrame();
    EXPECT_EQ(result, AdShowResult::Failed);
}

TEST(ServicesRewardedAds, SettingsChooseTheLocalResult) {
    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lodestar-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Paths::SetConfigDir(dir);
    struct Case {
        const char* setting;
        std::optional<AdShowResult> result;
        int warnings;
    };
    for (const Case& c : {Case{nullptr, std::nullopt, 0}, Case{"finished", AdShowResult::Finished, 0},
                          Case{"skipped", AdShowResult::Skipped, 0}, Case{"failed", AdShowResult::Failed, 0},
                          Case{"always", std::nullopt, 1}}) {
        // On the first pass this makes Settings read the new folder. The row without a setting
        // comes first, before adsLocalResult has been set.
        Settings::Reload();
        if (c.setting != nullptr) Settings::SetString("adsLocalResult", c.setting);
        Settings::SetFloat("adsLocalDelay", 2.5f);
        LogCapture log;
        LocalRewardedAds::Options options = LocalRewardedAds::OptionsFromSettings();
        EXPECT_EQ(options.result, c.result) << (c.setting ? c.setting : "none");
        EXPECT_EQ(options.readyDelay, 2.5f);
        // An unknown word such as "always" gives no result, just like an unset one, but is
        // reported with a warning.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }
    Paths::Reset();
    Settings::Reload();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lodestar
