/*
 * Fills a window of text labels from a copy of the player's statistics. A constant table pairs
 * label names with pointers to members of the record and a display format. Opening the window
 * copies the current record, turns the table rows into text one by one, writes each to the label
 * at the same index and then reveals the window. Nothing here refreshes the text while the window
 * is up, so later changes to the record appear at the next opening.
 */
#include "ui/UIManager_Stats.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"

#include <fmt/format.h>

namespace lodestar {

namespace {
using F = UIManager_Stats::Format;
}  // namespace

// Row i is written to labels[i], so a row added or moved here needs the same change in the scene's
// label order. The size 48 also stands in the type of labels. Too few rows would still compile and
// leave an entry with a null counter, which Shown must not read. The ragdoll row passes nullptr
// for counter because its value is a float, reached through the fourth member instead.
const std::array<UIManager_Stats::StatLabel, 48> UIManager_Stats::kLabels = {{
    {"cloneCountStat", &PlayerStatistics::cloneCount},
    {"totalCashEarnedStat", &PlayerStatistics::totalCashEarned, F::Credits},
    {"totalCashSpentStat", &PlayerStatistics::totalCashSpent, F::Credits},
    {"ragdollDistStat", nullptr, F::Meters, &PlayerStatistics::maxRagdollDistance},
    {"fallDeathStat", &PlayerStatistics::totalFallDeaths},
    {"stoneDeathStat", &PlayerStatistics::totalStoneDeaths},
    {"explosionDeathStat", &PlayerStatistics::totalExplosionDeaths},
    {"o2DeathStat", &PlayerStatistics::totalO2Deaths},
    {"suicideDeathStat", &PlayerStatistics::totalSuicideDeaths},
    {"tilesMinedStat", &PlayerStatistics::totalTilesMined},
    {"deepestLevelStat", &PlayerStatistics::deepestLevelMined},
    {"ironStat", &PlayerStatistics::ironMined},
    {"leadStat", &PlayerStatistics::leadMined},
    {"nickelStat", &PlayerStatistics::nickelMined},
    {"cobaltStat", &PlayerStatistics::cobaltMined},
    {"copperStat", &PlayerStatistics::copperMined},
    {"silverStat", &PlayerStatistics::silverMined},
    {"goldStat", &PlayerStatistics::goldMined},
    {"platinumStat", &PlayerStatistics::platinumMined},
    {"uraniumStat", &PlayerStatistics::uraniumMined},
    {"diamondStat", &PlayerStatistics::diamondMined},
    {"amethystStat", &PlayerStatistics::amethystMined},
    {"sapphireStat", &PlayerStatistics::sapphireMined},
    {"rubyStat", &PlayerStatistics::rubyMined},
    {"garnetStat", &PlayerStatistics::garnetMined},
    {"emeraldStat", &PlayerStatistics::emeraldMined},
    {"topazStat", &PlayerStatistics::topazMined},
    {"bonesStat", &PlayerStatistics::bonesMined},
    {"fossilStat", &PlayerStatistics::fossilMined},
    {"artifactStat", &PlayerStatistics::artifactMined},
    {"mapStat", &PlayerStatistics::mapMined},
    {"boxStat", &PlayerStatistics::boxMined},
    {"ladderStat", &PlayerStatistics::ladderUsed},
    {"supportStat", &PlayerStatistics::supportUsed},
    {"bridgeStat", &PlayerStatistics::bridgeUsed},
    {"elevatorStat", &PlayerStatistics::elevatorUsed},
    {"explosiveTipStat", &PlayerStatistics::explosiveTipUsed},
    {"energyDrinkStat", &PlayerStatistics::energyDrinkUsed},
    {"prospectorStat", &PlayerStatistics::prospectorBotUsed},
    {"dynamiteStat", &PlayerStatistics::dynamiteUsed},
    {"teleportStat", &PlayerStatistics::teleporterUsed},
    {"parachuteStat", &PlayerStatistics::parachuteUsed},
    {"helmetSpikeStat", &PlayerStatistics::helmetSpikeUsed},
    {"o2RefillStat", &PlayerStatistics::o2RefillUsed},
    {"fuelRefillStat", &PlayerStatistics::fuelRefillUsed},
    {"o2StationStat", &PlayerStatistics::o2StationUsed},
    {"fuelStationStat", &PlayerStatistics::fuelStationUsed},
    {"portableStoreStat", &PlayerStatistics::storeUsed},
}};

// The format picks the member pointer that is read: Meters reads distance, the other two read
// counter. A row must set the one its format uses, since reading through a null member pointer is
// undefined. A count of 250 gives "$250" as Credits and "250" as Integer.
std::string UIManager_Stats::Shown(const StatLabel& label, const PlayerStatistics& stats) {
    switch (label.format) {
        case Format::Credits:
            return "$" + std::to_string(stats.*label.counter);
        case Format::Meters:
            // Rounded to two decimals, so 12.346 becomes "12.35 METERS".
            return fmt::format("{:.2f}", stats.*label.distance) + " METERS";
        case Format::Integer:
            break;
    }
    return std::to_string(stats.*label.counter);
}

void UIManager_Stats::ShowStatsWindow() {
    PlaySfx("PopUp");
    // Without a player manager ps keeps its earlier contents, and those are shown.
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) ps = player->playerStats;
    // The text is set before the window is activated, so it does not open on old values. An unset
    // label is skipped and the others keep their index.
    for (size_t i = 0; i < kLabels.size(); ++i)
        if (labels[i]) labels[i]->text = Shown(kLabels[i], ps);
    if (statsWindow) statsWindow->SetActive(true);
}

void UIManager_Stats::HideStatsWindow() {
    PlaySfx("PopUp");
    if (statsWindow) statsWindow->SetActive(false);
}

}  // namespace lodestar
