#include "game/LevelManager.h"

#include "game/KeepAcrossScenes.h"
#include "mine/MineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/save/SaveStore.h"
#include "platform/services/Analytics.h"
#include "platform/services/GlobalMute.h"
#include "player/PlayerManager.h"

namespace lodestar {

void LevelManager::Awake() {
    KeepAcrossScenes(lm, this);
    // Even the duplicate re-applies the saved mute.
    const std::string muteId = "global.dat?tag=muteSFX";
    if (SaveStore::Exists(muteId)) {
        std::optional<bool> muted = SaveStore::LoadBool(muteId);
        GlobalMute* mute = Engine::Current().Get<GlobalMute>();
        if (muted && mute != nullptr) mute->SetGlobalMute(*muted);
    }
}

void LevelManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Searching logs a warning when there is no mine, as every manager lookup does.
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->savingEnabled && !tutorialLevel && !challengeLevel) {
        PlayerManager* player = Singleton<PlayerManager>::Instance();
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
    for (int n = 0; n < _NUM_LEVELS; ++n)
        SaveStore::SaveBool("SG" + std::to_string(saveSlot) + ".dat?tag=level" + std::to_string(n) + "cleared", true);
}

}  // namespace lodestar
