/*
 * Checks the statistics window against the player's record: the numbers and their formats, when
 * the texts are refreshed, and what opening the window leaves alone. The cases write counters
 * straight into playerStats, open the window by its button or by ShowStatsWindow, then read the
 * texts back through widget paths. A label's index is its position in kLabels, which differs from
 * the saved order of the record.
 */
#include "ShopWorld.h"

#include "platform/core/Time.h"
#include "player/PlayerStatisticsFields.h"

#include <set>
#include <string>
#include <vector>

namespace lodestar {
namespace {

class StatsWindow : public ShopWorld {
protected:
    // A label that isn't found gives a "<missing ...>" text, so a comparison fails instead of the
    // test crashing.
    std::string Value(size_t label) {
        return Shown("StatsWindow/" + std::string(UIManager_Stats::kLabels[label].name) + "/Value");
    }
};

TEST_F(StatsWindow, ShowsFortyEightValuesOfTheRecordInTheirFormats) {
    Start();
    // Every value of the record different: 101, 102, ... in saved order, the fling 12.5.
    int32_t next = 101;
    // A field without a counter is passed over and uses up no number, so the fourth counter in
    // saved order gets 104.
    for (const PlayerStatisticsField& field : kPlayerStatisticsFields)
        if (field.counter != nullptr) player->playerStats.*field.counter = next++;
    player->playerStats.maxRagdollDistance = 12.5f;
    ASSERT_TRUE(Press("StatsButton"));
    ASSERT_TRUE(stats->statsWindow->activeSelf());

    std::set<std::string> shown;
    // The set drops duplicates, so two labels reading the same counter in the same format would
    // leave fewer than 48.
    for (size_t i = 0; i < UIManager_Stats::kLabels.size(); ++i) shown.insert(Value(i));
    EXPECT_EQ(shown.size(), 48u) << "48 labels, 48 different values";
    EXPECT_EQ(Value(0), "101") << "clones";
    EXPECT_EQ(Value(1), "$102") << "credits earned";
    EXPECT_EQ(Value(2), "$103") << "credits spent";
    EXPECT_EQ(Value(3), "12.50 METERS");
    EXPECT_EQ(Value(4), "104") << "fall deaths";
    EXPECT_EQ(Value(5), "106") << "stone deaths come after explosions in the record";
    EXPECT_EQ(Value(6), "105") << "explosion deaths";
    // Every label but collectibleMined shows its own counter.
    for (size_t i = 0; i < UIManager_Stats::kLabels.size(); ++i) {
        const UIManager_Stats::StatLabel& label = UIManager_Stats::kLabels[i];
        if (label.counter == nullptr) continue;
        const std::string number = std::to_string(player->playerStats.*label.counter);
        EXPECT_TRUE(Value(i) == number || Value(i) == "$" + number) << label.name;
        EXPECT_NE(label.counter, &PlayerStatistics::collectibleMined);
    }
}

TEST_F(StatsWindow, ANewSlotShowsZerosAndTheWindowIsASnapshot) {
    Start();
    stats->ShowStatsWindow();
    for (size_t i = 0; i < UIManager_Stats::kLabels.size(); ++i) {
        const std::string expected = i == 1 || i == 2 ? "$0" : i == 3 ? "0.00 METERS" : "0";
        EXPECT_EQ(Value(i), expected) << UIManager_Stats::kLabels[i].name;
    }
    // Values that change while it is open show the next time it opens.
    player->playerStats.totalTilesMined = 77;
    // The window is still open and keeps its old text. The second ShowStatsWindow rewrites it
    // without a close in between, and plays PopUp again.
    EXPECT_EQ(Value(9), "0");
    stats->ShowStatsWindow();
    EXPECT_EQ(Value(9), "77");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PopUp", "PopUp"}));
    ASSERT_TRUE(Press("StatsWindow/CloseButton"));
    EXPECT_FALSE(stats->statsWindow->activeSelf());
    EXPECT_EQ(Sounds().size(), 3u);
}

TEST_F(StatsWindow, OpeningNeitherPausesNorHidesTheControls) {
    Start();
    const float timeScale = Time::timeScale();
    // Starts from a known state, so that a window that hid or disabled the button would be
    // noticed.
    hud->MapButton->SetActivated(true);
    hud->MapButton->SetVisible(true);
    ASSERT_TRUE(Press("StatsButton"));
    EXPECT_EQ(Time::timeScale(), timeScale);
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(hud->MapButton->activated() && hud->MapButton->visible());
    EXPECT_TRUE(bar->inventoryShown);
    Frames(3);
    EXPECT_TRUE(stats->statsWindow->activeSelf());
}

}  // namespace
}  // namespace lodestar
