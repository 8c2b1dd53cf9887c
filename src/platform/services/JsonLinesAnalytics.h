#pragma once

#include "platform/services/Analytics.h"

#include <filesystem>

namespace lodestar {

// Appends one JSON object per event to a file: {"event": name, "data": {...}}.
class JsonLinesAnalytics : public Analytics {
public:
    // Defaults to analytics.jsonl in the data folder.
    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(std::filesystem::path file);
    void CustomEvent(const std::string& name, const AnalyticsData& data) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace lodestar
