/*
 * Answers queries purely from the calls recorded so far, in public containers a test can inspect
 * or fill.
 */
#pragma once

#include "platform/services/Achievements.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lodestar {

// Keeps every call in memory, for tests.
class AchievementsRecorder : public Achievements {
public:
    // A repeated unlock is listed again in unlocks but held once in the set, so repeats can be
    // counted.
    void UnlockAchievement(const std::string& id) override {
        unlocks.push_back(id);
        unlocked.insert(id);
    }
    bool IsAchievementUnlocked(const std::string& id) override { return unlocked.count(id) > 0; }
    void SubmitScore(const std::string& leaderboard, int64_t score) override { scores.emplace_back(leaderboard, score); }
    std::optional<int64_t> BestScore(const std::string& leaderboard) override {
        std::optional<int64_t> best;
        // Starts from the first matching score, not from 0: a board holding only -5 gives -5.
        for (const auto& [board, score] : scores)
            if (board == leaderboard) best = std::max(best.value_or(score), score);
        return best;
    }

    std::vector<std::string> unlocks;
    std::set<std::string> unlocked;
    std::vector<std::pair<std::string, int64_t>> scores;
};

}  // namespace lodestar
