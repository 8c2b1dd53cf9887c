/*
 * Keeps one instance alive across scenes, restores the saved mute on waking and reports progress
 * when the app is paused. The mode flags decide the report: an ordinary mine sends the player's
 * totals, the tutorial sends a dropout event, and a challenge sends neither.
 */
#include "game/LevelManager.h"

#include "game/KeepAcrossScenes.h"
#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/GlobalMute.h"
#include "player/PlayerManager.h"

namespace lodestar {

void LevelManager::Awake() {
    KeepAcrossScenes(lm, this);
    // Even the duplicate re-applies the saved mute.
    if (std::optional<bool> muted = SaveKeys::muteSFX.LoadIfPresent()) {
        if (GlobalMute* mute = Engine::Current().Get<GlobalMute>()) mute->SetGlobalMute(*muted);
    }
}

void LevelManager::OnApplicationPause(bool paused) {
    // The callback also comes on resuming, which must not send a second report.
    if (!paused) return;
    // Searching logs a warning when there is no mine, as every manager lookup does.
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->savingEnabled && !tutorialLevel && !challengeLevel) {
        PlayerManager* player = Singleton<PlayerManager>::Instance();
        // Without a player manager the event still goes out, with default statistics.
        PlayerStatistics stats = player != nullptr ? player->playerStats : PlayerStatistics();
        Analytics::Send("PlayerProgress", {{"level", Level_EnumName(currentLevel)},
                                           {"blocksMined", int64_t{stats.totalTilesMined}},
                                           {"cashEarned", int64_t{stats.totalCashEarned}},
                                           {"cashSpent", int64_t{stats.totalCashSpent}}});
    }
    if (tutorialLevel)
        Analytics::Send("Tutorial", {{"started", true}, {"droppedOut", true}, {"appClosed", true}, {"completed", false}});
}

void LevelManager::ClearAllLevels() {
    // The loop number picks the flag, while the address, made from the slot and currentLevel, is
    // the same for all six saves.
    for (int n = 0; n < _NUM_LEVELS; ++n) SaveKeys::LevelCleared(n).Save(true, SaveAddress{saveSlot, currentLevel});
}

}  // namespace lodestar
