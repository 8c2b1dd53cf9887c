#pragma once

#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lodestar {

using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
// Keys in the order the event lists them.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

// Named custom events with string-keyed values, fire and forget.
class Analytics : public EngineSystem {
public:
    virtual void CustomEvent(const std::string& name, const AnalyticsData& data) = 0;

    // Sends through the current engine's analytics; without one, appends to analytics.jsonl.
    static void Send(const std::string& name, const AnalyticsData& data);
};

}  // namespace lodestar
