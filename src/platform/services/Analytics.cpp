/*
 * Passes an event to the current engine's analytics, first adding the JSON lines one if there is
 * none, so later events reach it too.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/services/JsonLinesAnalytics.h"

namespace lodestar {

void Analytics::Send(const std::string& name, const AnalyticsData& data) {
    Engine& engine = Engine::Current();
    Analytics* analytics = engine.Get<Analytics>();
    if (analytics == nullptr) analytics = engine.Add<Analytics>(std::make_unique<JsonLinesAnalytics>());
    analytics->CustomEvent(name, data);
}

}  // namespace lodestar
