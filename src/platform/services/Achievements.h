#pragma once

#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lodestar {

// Achievements and leaderboards, addressed by the ids the service knows them by. Fire and forget: a
// call that cannot reach the service is logged there and play goes on.
class Achievements : public EngineSystem {
public:
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual bool IsAchievementUnlocked(const std::string& id) = 0;
    virtual void SubmitScore(const std::string& leaderboard, int64_t score) = 0;
    // The player's best score on the board; none before its first submission.
    virtual std::optional<int64_t> BestScore(const std::string& leaderboard) = 0;

    // Through the current engine's service; without one, the local one (achievements.json) is added.
    static void Unlock(const std::string& id);
    static bool IsUnlocked(const std::string& id);
    static void ReportScore(const std::string& leaderboard, int64_t score);
    static std::optional<int64_t> PlayerBest(const std::string& leaderboard);

private:
    static Achievements& Service();
};

}  // namespace lodestar
