#pragma once

#include "platform/services/Achievements.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace lodestar {

// The offline service: the unlocked achievements and each leaderboard's best score, kept in a JSON
// file (achievements.json in the data folder) that is rewritten, by temporary file and rename,
// whenever one of them changes. A damaged file counts as empty, with one logged error.
class LocalAchievements : public Achievements {
public:
    LocalAchievements();
    explicit LocalAchievements(std::filesystem::path file);

    void UnlockAchievement(const std::string& id) override;
    bool IsAchievementUnlocked(const std::string& id) override;
    // Keeps the higher of the score and the board's best.
    void SubmitScore(const std::string& leaderboard, int64_t score) override;
    std::optional<int64_t> BestScore(const std::string& leaderboard) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Write() const;

    std::filesystem::path file_;
    bool loaded_ = false;
    std::set<std::string> unlocked_;
    std::map<std::string, int64_t> best_;
};

}  // namespace lodestar
