#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace lodestar {

class GameObject;
class Image;
class Text;
class UIManager_PauseMenu;

// The pause screen's game-service windows over the device's achievements and leaderboards service:
// the game's achievements with the unlocked ones marked, each leaderboard with the player's best, and
// the player's profile. Each is filled from the service when it opens and closes back to the pause
// screen.
class UIManager_GameServices : public Component {
public:
    struct Achievement {
        // Its id, or, with a setting, the setting's default.
        const char* id;
        const char* setting;
        const char* key;
    };
    enum class Score { Count, Credits, Hundredths };
    struct Leaderboard {
        const char* id;
        const char* setting;
        const char* key;
        Score score;
    };
    // In the order a player meets them: the mining milestones, the fling, the cleared worlds.
    static const std::array<Achievement, 11> kAchievements;
    static const std::array<Leaderboard, 3> kLeaderboards;

    // The id the service knows it by.
    static std::string Id(const char* id, const char* setting);
    // A best score as the leaderboard window shows it.
    static std::string ShownScore(Score score, int64_t value);

    Ref<UIManager_PauseMenu> pauseMenu;
    Ref<GameObject> achievementsWindow;
    Ref<GameObject> leaderboardWindow;
    Ref<GameObject> profileWindow;
    // By kAchievements: the lock or the pennant, and "LOCKED" or "UNLOCKED".
    std::array<Ref<Image>, 11> achievementIcons;
    std::array<Ref<Text>, 11> achievementStates;
    // By kLeaderboards.
    std::array<Ref<Text>, 3> leaderboardScores;
    // The profile's counts: achievements unlocked and leaderboards with a score, "3 / 11".
    Ref<Text> profileAchievements;
    Ref<Text> profileScores;

    void ShowAchievements();
    void ShowLeaderboards();
    void ShowProfile();
    // The CLOSE button of each window.
    void HideGameServicesWindow();

private:
    void Open(const Ref<GameObject>& window);
};

}  // namespace lodestar
