/*
 * Sends each line to the open captures or, when there are none, to stderr, with one mutex guarding
 * the shared state. Captures form a chain through previous_ with the newest at gCapture. Each
 * constructor puts itself on top and the destructor puts back the one before, so captures must end
 * in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace lodestar {

namespace {
std::mutex gLogMutex;
LogCapture* gCapture = nullptr;
LogLevel gEchoLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gLogMutex);
    // Each capture in the chain gets its own copy, so an outer one also holds the lines written
    // while an inner one was open.
    for (LogCapture* c = gCapture; c != nullptr; c = c->previous_) c->entries_.push_back({level, std::string(text)});
    // An open capture keeps lines off stderr whatever their level. Without one, a line exactly at
    // the echo level is still printed.
    if (gCapture == nullptr && level >= gEchoLevel) {
        // The precision limits the read to the view's length, since a string_view need not end in
        // a null character.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetEchoLevel(LogLevel level) {
    std::lock_guard lock(gLogMutex);
    gEchoLevel = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(gLogMutex);
    previous_ = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gLogMutex);
    gCapture = previous_;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    // Each entry is searched by itself, so text split across two log calls isn't found.
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

}  // namespace lodestar
