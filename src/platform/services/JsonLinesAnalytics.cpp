/*
 * Builds one compact JSON object per event and appends it as a line, opening and closing the file
 * within the call.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace lodestar {

JsonLinesAnalytics::JsonLinesAnalytics() : file_(Paths::DataDir() / "analytics.jsonl") {}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The visitor stores each alternative under its own type, so numbers stay numbers in the JSON.
    for (const auto& [key, value] : data)
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    nlohmann::ordered_json line = {{"event", name}, {"data", values}};
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as the
    // failed open below.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        Log::Warning("Analytics: cannot write " + file_.string());
        return;
    }
    out << line.dump() << '\n';
}

}  // namespace lodestar
