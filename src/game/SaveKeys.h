#pragma once

#include "game/Level_Enum.h"
#include "game/SaveKey.h"
#include "mine/OreData.h"
#include "mine/TileOre_ENUM.h"
#include "mine/TileSystemData.h"
#include "mine/TileSystemDataFoW.h"
#include "player/CharacterSkin_ENUM.h"
#include "player/GearLevels.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerStatistics.h"

#include <cstdint>
#include <string>
#include <vector>

// The key catalogue: every value the game keeps in its save files, by tag, with its file, its type and
// the value assumed when it is absent. Read and write saved values only through these keys:
//
//     int32_t cash = SaveKeys::cash.Load();                  // 100 when the slot has none
//     if (auto o2 = SaveKeys::playerO2Level.LoadIfPresent()) // when absence must be told apart
//         tank->O2Remaining = *o2;
//     SaveKeys::LevelCleared(2).Save(true);
//     SaveKeys::level.Exists(SaveAddress{slot, 0});          // another slot than LevelManager's
//
// Slot and level keys use LevelManager's slot and world unless a SaveAddress is given; whole files are
// tested and deleted through SaveAddress. A damaged or out-of-range value reads as absent (SaveKey).
// Where the absent value depends on the scene (the start point, a full tank), the key's default is
// only a placeholder and callers use LoadIfPresent.
namespace lodestar::SaveKeys {

using OreList = std::vector<TileOre_ENUM>;

inline constexpr SaveRange kWorlds{0, 5};
inline constexpr SaveRange kSkins{0, 6};
inline constexpr SaveRange kGearLevels{0, kMaxGearLevel};
inline constexpr SaveRange kOreKinds{0, 22};
// Counts and credits are never negative.
inline constexpr SaveRange kCount{0, INT32_MAX};

// Global file "global.dat".
inline const SaveKey<bool> LaunchedOnce{"LaunchedOnce", SaveFileKind::Global, false};
inline const SaveKey<bool> muteSFX{"muteSFX", SaveFileKind::Global, false};
inline const SaveKey<bool> tapControls{"tapControls", SaveFileKind::Global, false};
inline const SaveKey<bool> tapControlsAutoMine{"tapControlsAutoMine", SaveFileKind::Global, true};
inline const SaveKey<CharacterSkin_ENUM> skin{"skin", SaveFileKind::Global, CharacterSkin_ENUM::Default, kSkins};
// Moments in the platform's 64-bit form; absent means no timer runs.
inline const SaveKey<int64_t> RewardTime{"RewardTime", SaveFileKind::Global, 0};
inline const SaveKey<int64_t> RewardCountTime{"RewardCountTime", SaveFileKind::Global, 0};
inline const SaveKey<int32_t> RewardCount{"RewardCount", SaveFileKind::Global, 0};
// Only its existence is tested.
inline const SaveKey<bool> freeCreditFacebook{"freeCreditFacebook", SaveFileKind::Global, false};
inline const SaveKey<int64_t> freeCreditTime{"freeCreditTime", SaveFileKind::Global, 0};

// Slot file "SG" + slot + ".dat".
inline const SaveKey<int32_t> saveDataSchema{"saveDataSchema", SaveFileKind::Slot, 1};
// Its existence marks a saved slot.
inline const SaveKey<Level_Enum> level{"level", SaveFileKind::Slot, Meteor, kWorlds};
// Always written with "level"; read after testing that one.
inline const SaveKey<bool> levelSelect{"levelSelect", SaveFileKind::Slot, false};
// "level" + N + "cleared", N 0 to 5.
SaveKey<bool> LevelCleared(int32_t world);
inline const SaveKey<bool> tutorialOffered{"tutorialOffered", SaveFileKind::Slot, false};
inline const SaveKey<bool> tutorialCleared{"tutorialCleared", SaveFileKind::Slot, false};
inline const SaveKey<bool> startMessage{"startMessage", SaveFileKind::Slot, false};
inline const SaveKey<PlayerStatistics> stats{"stats", SaveFileKind::Slot, PlayerStatistics()};
// The three switches are on when absent and their item is owned.
inline const SaveKey<bool> godModeActive{"godModeActive", SaveFileKind::Slot, true};
inline const SaveKey<bool> infFuelActive{"infFuelActive", SaveFileKind::Slot, true};
// Absent leaves the shoes as they are.
inline const SaveKey<bool> runningShoesActive{"runningShoesActive", SaveFileKind::Slot, false};
inline const SaveKey<int32_t> cash{"cash", SaveFileKind::Slot, 100, kCount};
// An item row's count under its saveString; absent is the item table's start count.
SaveKey<int32_t> ItemCount(InventoryItem_Enum item);
inline const SaveKey<bool> explosiveTipArmed{"explosiveTipArmed", SaveFileKind::Slot, false};
// Written by older versions only, read when the radar's or the saw's own tag is absent.
inline const SaveKey<int32_t> OwnArtifactRadar{"OwnArtifactRadar", SaveFileKind::Slot, 0};
inline const SaveKey<int32_t> OwnSaw{"OwnSaw", SaveFileKind::Slot, 0};
inline const SaveKey<OreList> backpackList{"backpackList", SaveFileKind::Slot, {}, kOreKinds};
inline const SaveKey<BackpackLevel_ENUM> BackpackLevel{"BackpackLevel", SaveFileKind::Slot, {}, kGearLevels};
inline const SaveKey<O2TankLevel_ENUM> O2TankLevel{"O2TankLevel", SaveFileKind::Slot, {}, kGearLevels};
inline const SaveKey<FlashlightLevel_ENUM> FlashlightLevel{"FlashlightLevel", SaveFileKind::Slot, {}, kGearLevels};
inline const SaveKey<PrecisionLevel_ENUM> PrecisionLevel{"PrecisionLevel", SaveFileKind::Slot, {}, kGearLevels};
inline const SaveKey<StrengthLevel_ENUM> StrengthLevel{"StrengthLevel", SaveFileKind::Slot, {}, kGearLevels};
inline const SaveKey<FuelTankLevel_ENUM> FuelTankLevel{"FuelTankLevel", SaveFileKind::Slot, {}, kGearLevels};

// Level file "SG" + slot + "L" + level + ".dat".
// Absent: the mine's start point, standing still, full tanks.
inline const SaveKey<Vector3> playerLocation{"playerLocation", SaveFileKind::Level};
inline const SaveKey<Vector2> playerVelocity{"playerVelocity", SaveFileKind::Level};
inline const SaveKey<float> playerO2Level{"playerO2Level", SaveFileKind::Level};
inline const SaveKey<float> playerFuelLevel{"playerFuelLevel", SaveFileKind::Level};
// Absent: rebuilt from the map's artefact tiles.
inline const SaveKey<std::vector<Vector3>> artifactList{"artifactList", SaveFileKind::Level};
// Deleted when no ore lies loose.
inline const SaveKey<std::vector<OreData>> oreList{"oreList", SaveFileKind::Level};
inline const SaveKey<int32_t> droppedBackpackListCount{"droppedBackpackListCount", SaveFileKind::Level, 0};
// "droppedBackpackLocation" + i and "droppedBackpackList" + i, read for i below the count.
SaveKey<Vector3> DroppedBackpackLocation(int32_t i);
SaveKey<OreList> DroppedBackpackList(int32_t i);
// The teleporter node's cell; both deleted when no node is placed.
inline const SaveKey<int32_t> tp_row{"tp_row", SaveFileKind::Level, 0};
inline const SaveKey<int32_t> tp_col{"tp_col", SaveFileKind::Level, 0};
// The map; without both lists a new mine is generated.
inline const SaveKey<std::vector<TileSystemData>> TileDataList{"TileDataList", SaveFileKind::Level};
inline const SaveKey<std::vector<std::string>> BrushGuidList{"BrushGuidList", SaveFileKind::Level};
// The fog bytes, tag "_FOW".
inline const SaveKey<std::vector<uint8_t>> FOW{"_FOW", SaveFileKind::Level};
// The older fog, only read; deleted by every map save.
inline const SaveKey<std::vector<TileSystemDataFoW>> TileDataFoWList{"TileDataFoWList", SaveFileKind::Level};

}  // namespace lodestar::SaveKeys
