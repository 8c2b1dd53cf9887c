#pragma once

#include <array>

namespace lodestar::AchievementIds {

// The ids the game unlocks and reports scores under. The pause screen's windows list the same ones.

// Tiles mined, by milestone.
inline constexpr const char* kNewbieMiner = "NewbieMiner";
inline constexpr const char* kSkilledMiner = "SkilledMiner";
inline constexpr const char* kProMiner = "ProMiner";
inline constexpr const char* kMasterMiner = "MasterMiner";

// A world cleared of its artefacts, by Level_Enum (Meteor to Mars).
inline constexpr std::array<const char*, 6> kWorldCleared = {"AsteroidMiner", "MoonMiner",   "StarMiner",
                                                             "PlutoMiner",    "CheeseMiner", "Rustdelve"};

// The fling's ids can be set in settings.json under these names.
inline constexpr const char* kFlingSetting = "flingAchievementId";
inline constexpr const char* kFling = "MinerFling";

// Leaderboards.
inline constexpr const char* kTopMiners = "TopMiners";
inline constexpr const char* kTopEarners = "TopEarners";
inline constexpr const char* kFlingBoardSetting = "flingLeaderboardId";
inline constexpr const char* kFlingBoard = "FarthestRagDollFling";

}  // namespace lodestar::AchievementIds
