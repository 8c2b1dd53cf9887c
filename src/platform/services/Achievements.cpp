/*
 * Forwards the static calls to the achievements service of the current engine. The service is
 * looked up on each call and not cached, so a change of current engine takes effect at once.
 */
#include "platform/services/Achievements.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalAchievements.h"

namespace lodestar {

Achievements& Achievements::Service() {
    Engine& engine = Engine::Current();
    Achievements* service = engine.Get<Achievements>();
    // The engine takes ownership, so later lookups find this same instance.
    if (service == nullptr) service = engine.Add<Achievements>(std::make_unique<LocalAchievements>());
    return *service;
}

void Achievements::Unlock(const std::string& id) { Service().UnlockAchievement(id); }

bool Achievements::IsUnlocked(const std::string& id) { return Service().IsAchievementUnlocked(id); }

void Achievements::ReportScore(const std::string& leaderboard, int64_t score) { Service().SubmitScore(leaderboard, score); }

std::optional<int64_t> Achievements::PlayerBest(const std::string& leaderboard) { return Service().BestScore(leaderboard); }

}  // namespace lodestar
