/*
 * Walks the arguments with one cursor shared by Next, which takes an option's name, and Value,
 * which takes the argument after it.
 */
#include "platform/core/CommandOptions.h"

#include "platform/core/PrintableText.h"

namespace lodestar {

CommandOptions::CommandOptions(int argc, char** argv)
    : CommandOptions(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>()) {}

CommandOptions::CommandOptions(std::vector<std::string> args) : args_(std::move(args)) {}

bool CommandOptions::Next() {
    if (help_ || failed() || next_ >= args_.size()) return false;
    name_ = args_[next_++];
    if (name_ == "--help" || name_ == "-h") {
        help_ = true;
        return false;
    }
    return true;
}

// Takes whatever comes next, even if it starts with a dash, so Next will not see it as an option.
std::optional<std::string> CommandOptions::Value() {
    if (next_ >= args_.size()) {
        Fail(PrintableText::Of(name_) + " needs a value");
        return std::nullopt;
    }
    return args_[next_++];
}

void CommandOptions::Unknown() {
    const bool option = !name_.empty() && name_[0] == '-';
    Fail((option ? "unknown option '" : "unexpected argument '") + PrintableText::Of(name_) + "'");
}

void CommandOptions::Fail(std::string message) {
    // Keeps the first error. The message must not be empty, since failed() tests for text.
    if (error_.empty()) error_ = std::move(message);
}

}  // namespace lodestar
