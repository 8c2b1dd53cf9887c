#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// Reads a command line of "--name value" options, one option at a time, for the game and its tools:
//
//     CommandOptions options(argc, argv);
//     while (options.Next()) {
//         if (options.Is("--world")) { if (std::optional<std::string> v = options.Value()) ...; }
//         else options.Unknown();
//     }
//     if (options.helpWanted()) ...;    // --help or -h: print the usage, exit 0
//     if (options.failed()) ...;        // options.error(), exit 2
//
// Reading stops at --help or -h and at the first problem. Option names and values in messages are
// shown escaped.
class CommandOptions {
public:
    // argv without the program's name.
    CommandOptions(int argc, char** argv);
    explicit CommandOptions(std::vector<std::string> args);

    // Moves to the next option; false at the end, at --help or -h, and once something failed.
    bool Next();
    bool Is(std::string_view option) const { return name_ == option; }
    // The value after the current option; none (and the error "--x needs a value") at the end of the line.
    std::optional<std::string> Value();
    // The current option is not one the program knows.
    void Unknown();
    // The current option is refused for the given reason; reading stops.
    void Fail(std::string message);

    bool helpWanted() const { return help_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::vector<std::string> args_;
    size_t next_ = 0;
    std::string name_;
    bool help_ = false;
    std::string error_;
};

}  // namespace lodestar
