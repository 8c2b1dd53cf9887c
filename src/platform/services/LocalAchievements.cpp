/*
 * Holds achievements and best scores in memory, backed by one JSON file. Every public query or
 * change calls Load first, which does its work only once, so the file is read on first use and not
 * at construction. Changes that really alter the state rewrite the whole file through Write.
 */
#include "platform/services/LocalAchievements.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/save/SaveDisk.h"

#include <nlohmann/json.hpp>

namespace lodestar {

LocalAchievements::LocalAchievements() : file_(Paths::DataDir() / "achievements.json") {}

LocalAchievements::LocalAchievements(std::filesystem::path file) : file_(std::move(file)) {}

void LocalAchievements::Load() {
    if (loaded_) return;
    // Set before reading, so a missing, unreadable or damaged file is tried and reported once, not
    // on each call.
    loaded_ = true;
    std::string error;
    bool missing = false;
    auto bytes = SaveDisk::Read(file_, error, missing);
    if (!bytes) {
        if (!missing) Log::Error("Achievements: cannot read " + file_.string() + ": " + error);
        return;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // counts as damaged below.
    nlohmann::json root = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    bool damaged = !root.is_object();
    if (!damaged && root.contains("achievements")) {
        const nlohmann::json& list = root["achievements"];
        damaged = !list.is_array();
        if (!damaged)
            for (const nlohmann::json& id : list)
                if (id.is_string()) unlocked_.insert(id.get<std::string>());
    }
    if (!damaged && root.contains("leaderboards")) {
        const nlohmann::json& boards = root["leaderboards"];
        damaged = !boards.is_object();
        if (!damaged)
            for (const auto& [board, score] : boards.items())
                if (score.is_number_integer()) best_[board] = score.get<int64_t>();
    }
    if (damaged) {
        // The achievements may already have been filled in when the leaderboards prove wrong, so
        // both are emptied rather than keeping half a file.
        unlocked_.clear();
        best_.clear();
        Log::Error("Achievements: " + file_.string() + " is damaged; starting from none");
    }
}

// Writes the complete state, so Load must have run before. A failure is only logged: the change
// stays in memory and goes out with the next successful write.
void LocalAchievements::Write() const {
    nlohmann::ordered_json root;
    root["achievements"] = nlohmann::ordered_json::array();
    for (const std::string& id : unlocked_) root["achievements"].push_back(id);
    root["leaderboards"] = nlohmann::ordered_json::object();
    for (const auto& [board, score] : best_) root["leaderboards"][board] = score;
    const std::string text = root.dump(2) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    if (!SaveDisk::Write(file_, std::vector<uint8_t>(text.begin(), text.end()), error))
        Log::Error("Achievements: cannot write " + file_.string() + ": " + error);
}

void LocalAchievements::UnlockAchievement(const std::string& id) {
    Load();
    // The insert reports whether the id was new; unlocking it again costs no disk write.
    if (unlocked_.insert(id).second) Write();
}

bool LocalAchievements::IsAchievementUnlocked(const std::string& id) {
    Load();
    return unlocked_.count(id) > 0;
}

void LocalAchievements::SubmitScore(const std::string& leaderboard, int64_t score) {
    Load();
    auto it = best_.find(leaderboard);
    // A tie also returns here without a write. A board's first score is stored whatever its value,
    // even zero or negative.
    if (it != best_.end() && it->second >= score) return;
    best_[leaderboard] = score;
    Write();
}

std::optional<int64_t> LocalAchievements::BestScore(const std::string& leaderboard) {
    Load();
    auto it = best_.find(leaderboard);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

}  // namespace lodestar
