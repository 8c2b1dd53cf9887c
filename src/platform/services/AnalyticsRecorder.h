#pragma once

#include "platform/services/Analytics.h"

#include <string>
#include <vector>

namespace lodestar {

// Keeps every event in memory, for tests.
class AnalyticsRecorder : public Analytics {
public:
    struct Entry {
        std::string name;
        AnalyticsData data;
    };
    void CustomEvent(const std::string& name, const AnalyticsData& data) override { events.push_back({name, data}); }
    std::vector<Entry> events;
};

}  // namespace lodestar
