/*
 * Fills three windows from the device's service and swaps them with the pause screen. Two fixed
 * tables supply the ids, and the icon, state and score arrays run parallel to them, so index i
 * means the same achievement or board in both. Ids pass through Id() before the service is asked,
 * because a setting can override some of them. Each Show method fills its labels first and then
 * calls Open; HideGameServicesWindow makes the swap back.
 */
#include "ui/UIManager_GameServices.h"

#include "game/AchievementIds.h"
#include "platform/core/GameObject.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/Achievements.h"
#include "platform/services/Localization.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"
#include "ui/UIManager_PauseMenu.h"

#include <fmt/format.h>

#include <cstdlib>

namespace lodestar {

namespace {
const Color kUnlocked{1.0f, 0.82f, 0.3f, 1.0f};
const Color kLocked{0.62f, 0.64f, 0.7f, 1.0f};
}  // namespace

// The ids are the ones the miner, the fling and the cleared worlds unlock and submit.
const std::array<UIManager_GameServices::Achievement, 11> UIManager_GameServices::kAchievements = {{
    {AchievementIds::kNewbieMiner, nullptr, "Achievements/NewbieMiner"},
    {AchievementIds::kSkilledMiner, nullptr, "Achievements/SkilledMiner"},
    {AchievementIds::kProMiner, nullptr, "Achievements/ProMiner"},
    {AchievementIds::kMasterMiner, nullptr, "Achievements/MasterMiner"},
    {AchievementIds::kFling, AchievementIds::kFlingSetting, "Achievements/MinerFling"},
    {AchievementIds::kWorldCleared[0], nullptr, "Achievements/AsteroidMiner"},
    {AchievementIds::kWorldCleared[1], nullptr, "Achievements/MoonMiner"},
    {AchievementIds::kWorldCleared[2], nullptr, "Achievements/StarMiner"},
    {AchievementIds::kWorldCleared[3], nullptr, "Achievements/PlutoMiner"},
    {AchievementIds::kWorldCleared[4], nullptr, "Achievements/CheeseMiner"},
    {AchievementIds::kWorldCleared[5], nullptr, "Achievements/Rustdelve"},
}};

// The Score kind decides how the stored integer reads: 1234 becomes "1234" as Count, "$1234" as
// Credits and 12.34 metres as Hundredths. A new board also needs a place in leaderboardScores,
// which is indexed alongside.
const std::array<UIManager_GameServices::Leaderboard, 3> UIManager_GameServices::kLeaderboards = {{
    {AchievementIds::kTopMiners, nullptr, "Leaderboards/TopMiners", Score::Count},
    {AchievementIds::kTopEarners, nullptr, "Leaderboards/TopEarners", Score::Credits},
    {AchievementIds::kFlingBoard, AchievementIds::kFlingBoardSetting, "Leaderboards/FarthestRagDollFling",
     Score::Hundredths},
}};

std::string UIManager_GameServices::Id(const char* id, const char* setting) {
    return setting != nullptr ? Settings::GetString(setting, id) : std::string(id);
}

// The sign is taken from the whole value, because the integer division loses it for small
// negatives: -5 gives 0 and 5, printed as "-0.05". The two-digit padding keeps 1205 as "12.05",
// not "12.5".
std::string UIManager_GameServices::ShownScore(Score score, int64_t value) {
    switch (score) {
        case Score::Credits:
            return "$" + std::to_string(value);
        case Score::Hundredths:
            // Whole hundredths, so a record reads exactly as it was submitted.
            return fmt::format("{}{}.{:02} {}", value < 0 ? "-" : "", std::llabs(value / 100), std::llabs(value % 100),
                               Localization::Get("Game/METERS"));
        case Score::Count:
            break;
    }
    return std::to_string(value);
}

void UIManager_GameServices::ShowAchievements() {
    for (size_t i = 0; i < kAchievements.size(); ++i) {
        // Asked again at each opening, so an achievement unlocked since the last one shows as
        // such.
        const bool unlocked = Achievements::IsUnlocked(Id(kAchievements[i].id, kAchievements[i].setting));
        if (achievementIcons[i]) achievementIcons[i]->sprite = ArtLibrary::Find(unlocked ? "hud/pennant" : "hud/lock");
        if (achievementStates[i]) {
            achievementStates[i]->key = unlocked ? "Services/UNLOCKED" : "Services/LOCKED";
            achievementStates[i]->color = unlocked ? kUnlocked : kLocked;
        }
    }
    Open(achievementsWindow);
}

void UIManager_GameServices::ShowLeaderboards() {
    for (size_t i = 0; i < kLeaderboards.size(); ++i) {
        const Leaderboard& board = kLeaderboards[i];
        if (!leaderboardScores[i]) continue;
        // Tests below look at whether a best exists, not at its value, so a best of 0 is shown as
        // a score.
        const std::optional<int64_t> best = Achievements::PlayerBest(Id(board.id, board.setting));
        leaderboardScores[i]->key = best ? "" : "Services/NO SCORE";
        leaderboardScores[i]->text = best ? ShownScore(board.score, *best) : "";
    }
    Open(leaderboardWindow);
}

void UIManager_GameServices::ShowProfile() {
    int unlocked = 0, scored = 0;
    // Counted over the table, so achievements the service knows but the table lacks are left out;
    // three unlocked reads "3 / 11".
    for (const Achievement& a : kAchievements) unlocked += Achievements::IsUnlocked(Id(a.id, a.setting)) ? 1 : 0;
    for (const Leaderboard& board : kLeaderboards)
        scored += Achievements::PlayerBest(Id(board.id, board.setting)) ? 1 : 0;
    if (profileAchievements) profileAchievements->text = fmt::format("{} / {}", unlocked, kAchievements.size());
    if (profileScores) profileScores->text = fmt::format("{} / {}", scored, kLeaderboards.size());
    Open(profileWindow);
}

// The pause screen gives way before the window appears; a missing window still plays the sound and
// hides the pause screen.
void UIManager_GameServices::Open(const Ref<GameObject>& window) {
    PlaySfx("PopUp");
    if (pauseMenu) pauseMenu->ShowPauseScreen(false);
    if (window) window->SetActive(true);
}

void UIManager_GameServices::HideGameServicesWindow() {
    PlaySfx("PopUp");
    // Closes all three, so one handler serves each window without tracking which is open.
    for (const Ref<GameObject>& window : {achievementsWindow, leaderboardWindow, profileWindow})
        if (window) window->SetActive(false);
    if (pauseMenu) pauseMenu->ShowPauseScreen(true);
}

}  // namespace lodestar
