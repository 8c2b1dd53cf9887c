/*
 * Opens the achievements, leaderboard and profile windows from the pause screen and compares their
 * texts and icons with what the achievements service holds. Opening the pause menu submits the
 * miner's tile count, so the tests change the statistics first and then pause again, while other
 * unlocks and scores go straight to the service. Buttons are pressed by their widget paths and
 * texts are read back the same way. Each window replaces the pause screen while time stays
 * stopped, and its close button brings that screen back.
 */
#include "LevelScreensWorld.h"

#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/services/Achievements.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "scenes/PauseMenuBuilder.h"
#include "ui/UIManager_GameServices.h"
#include "ui/UIManager_PauseMenu.h"

#include <set>

namespace lodestar {
namespace {

// The pause screen over the level's screens, with the device's own achievements service (the data
// folder's achievements.json).
class GameServices : public LevelScreensWorld {
protected:
    // The game services component sits on the same object as the pause menu, so it is fetched from
    // there and not built separately.
    GameServices() {
        BuildScope build;
        menu = PauseMenuBuilder::AddTo(*hud);
        services = menu->gameObject()->GetComponent<UIManager_GameServices>();
    }

    // A wrong path gives a text that names it, so the comparison fails readably instead of
    // crashing on a null object.
    static std::string TextAt(const std::string& path) {
        GameObject* object = EventSystem::FindWidget(path);
        return object != nullptr ? object->GetComponent<Text>()->shownText() : "<missing " + path + ">";
    }
    bool PauseScreenShown() const {
        return Shown(menu->pauseWindow) && Shown(menu->achievementsButton) && Shown(menu->leaderboardButton) &&
               Shown(menu->googleButton);
    }
    // A new pause, which submits the miner's tiles and unlocks the milestones reached.
    void PauseAgain() {
        // The submission belongs to showing the menu, so a menu that is already open has to be
        // hidden first for new statistics to count.
        menu->HidePauseMenu();
        menu->ShowPauseMenu();
    }

    UIManager_PauseMenu* menu = nullptr;
    UIManager_GameServices* services = nullptr;
};

TEST_F(GameServices, TheAchievementsWindowMarksWhatTheServiceHasUnlocked) {
    Start();
    menu->ShowPauseMenu();
    ASSERT_TRUE(Press("AchievementsButton"));
    for (const auto& achievement : UIManager_GameServices::kAchievements)
        EXPECT_EQ(TextAt(std::string("AchievementsWindow/") + achievement.id + "/State"), "LOCKED") << achievement.id;
    // Closing brings back the pause screen, whose button is pressed again below.
    ASSERT_TRUE(Press("AchievementsWindow/CloseButton"));

    // Two milestones through the miner's own submission, one cleared world as the mine unlocks it.
    player->playerStats.totalTilesMined = 1200;
    PauseAgain();
    Achievements::Unlock("MoonMiner");
    ASSERT_TRUE(Press("AchievementsButton"));
    const std::set<std::string> unlocked = {"NewbieMiner", "SkilledMiner", "MoonMiner"};
    // Goes by index because achievementIcons runs parallel to kAchievements; a different order in
    // either would pair an icon with the wrong achievement.
    for (size_t i = 0; i < UIManager_GameServices::kAchievements.size(); ++i) {
        const std::string id = UIManager_GameServices::kAchievements[i].id;
        SCOPED_TRACE(id);
        const bool on = unlocked.count(id) > 0;
        EXPECT_EQ(TextAt("AchievementsWindow/" + id + "/State"), on ? "UNLOCKED" : "LOCKED");
        EXPECT_EQ(services->achievementIcons[i]->sprite.name, on ? "hud/pennant" : "hud/lock");
    }
    EXPECT_EQ(TextAt("AchievementsWindow/NewbieMiner/Name"), "NEWBIE MINER: MINE 50 TILES");
}

// A submitted score of zero and no score at all are different states: the first reads 0, the
// second NO SCORE YET.
TEST_F(GameServices, TheLeaderboardWindowShowsThePlayersBestOnEachBoard) {
    Start();
    menu->ShowPauseMenu();
    ASSERT_TRUE(Press("LeaderboardButton"));
    // The pause has just submitted the miner's tiles, none yet.
    EXPECT_EQ(TextAt("LeaderboardWindow/TopMiners/Score"), "0");
    for (const char* board : {"TopEarners", "FarthestRagDollFling"})
        EXPECT_EQ(TextAt(std::string("LeaderboardWindow/") + board + "/Score"), "NO SCORE YET") << board;
    ASSERT_TRUE(Press("LeaderboardWindow/CloseButton"));

    player->playerStats.totalTilesMined = 60;
    PauseAgain();
    Achievements::ReportScore("TopEarners", 1500);
    Achievements::ReportScore("FarthestRagDollFling", 1234);
    // A lower score reported later must not replace the best one, so the board keeps 1234 and
    // shows 12.34.
    Achievements::ReportScore("FarthestRagDollFling", 905);
    ASSERT_TRUE(Press("LeaderboardButton"));
    EXPECT_EQ(TextAt("LeaderboardWindow/TopMiners/Score"), "60");
    EXPECT_EQ(TextAt("LeaderboardWindow/TopEarners/Score"), "$1500");
    EXPECT_EQ(TextAt("LeaderboardWindow/FarthestRagDollFling/Score"), "12.34 METERS");

    // A fling is kept in whole hundredths of a meter.
    using Score = UIManager_GameServices::Score;
    // The fraction needs two digits with a leading zero: 5 must read 0.05 and not 0.5. A zero
    // passed in is still formatted as a score.
    const std::pair<int64_t, const char*> flings[] = {{5, "0.05 METERS"}, {100, "1.00 METERS"}, {0, "0.00 METERS"}};
    for (const auto& [value, shown] : flings)
        EXPECT_EQ(UIManager_GameServices::ShownScore(Score::Hundredths, value), shown);
}

TEST_F(GameServices, EachWindowHidesThePauseScreenAndItsCloseButtonBringsItBack) {
    // One unlock and one score in advance give the profile counts at the end something to find.
    Achievements::Unlock("AsteroidMiner");
    Achievements::ReportScore("TopEarners", 10);
    Start();
    // A scale other than 1, so that resuming is seen to restore the earlier value and not a fixed
    // default.
    Time::SetTimeScale(1.2f);
    menu->ShowPauseMenu();
    struct Case {
        const char* button;
        const char* window;
        // A pointer to member, so the table can name a window field that is then read from
        // services at the time of each check.
        Ref<GameObject> UIManager_GameServices::*shown;
    };
    const Case cases[] = {
        {"AchievementsButton", "AchievementsWindow", &UIManager_GameServices::achievementsWindow},
        {"LeaderboardButton", "LeaderboardWindow", &UIManager_GameServices::leaderboardWindow},
        {"GameServicesButton", "ProfileWindow", &UIManager_GameServices::profileWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each pass counts its own two PopUp sounds, one for opening and one for closing.
        ForgetSounds();
        ASSERT_TRUE(Press(c.button));
        EXPECT_TRUE(Shown(services->*c.shown));
        // The negated chain requires all four parts to be hidden; a single one left visible fails
        // it.
        EXPECT_FALSE(Shown(menu->pauseWindow) || Shown(menu->achievementsButton) || Shown(menu->leaderboardButton) ||
                     Shown(menu->googleButton));
        // Opening a window must not set the paused game going again.
        EXPECT_EQ(Time::timeScale(), 0.0f);
        ASSERT_TRUE(Press(std::string(c.window) + "/CloseButton"));
        EXPECT_FALSE(Shown(services->*c.shown));
        EXPECT_TRUE(PauseScreenShown());
        EXPECT_EQ(Played("PopUp"), 2);
    }
    // The profile counts what the device keeps; the top miners board got the pause's submission.
    EXPECT_EQ(TextAt("ProfileWindow/AchievementsUnlocked/Value"), "1 / 11");
    // The two are TopEarners, reported above, and TopMiners, where the submitted zero counts as a
    // score. The fling board has none.
    EXPECT_EQ(TextAt("ProfileWindow/LeaderboardsScored/Value"), "2 / 3");

    ASSERT_TRUE(Press("PauseWindow/ResumeButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
    EXPECT_FALSE(Shown(menu->pauseWindow));
}

}  // namespace
}  // namespace lodestar
