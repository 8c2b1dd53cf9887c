/*
 * Checks the command line parser from both sides: accepted arguments must land in the right fields
 * with no error, and refused ones must produce an exact message. The messages are compared word
 * for word, so rewording one in the parser means changing it here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(AppCommandLine, ReadsEveryFlag) {
    CommandLine cl = CommandLine::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--scene", "ArtGallery",
                                         "--screenshot", "shot.png", "--script", "input.txt"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.scene, "ArtGallery");
    EXPECT_EQ(cl.screenshot, "shot.png");
    EXPECT_EQ(cl.script, "input.txt");
    CommandLine defaults = CommandLine::Parse({});
    EXPECT_EQ(defaults.scene, "00_IntroScene");
    // An absent --frames must stay distinguishable from any number given.
    EXPECT_FALSE(defaults.frames.has_value());
    for (const char* help : {"--help", "-h"}) {
        // The unknown --fly after the help flag must not raise an error, though the same option
        // after --headless alone is refused in the next test.
        CommandLine asked = CommandLine::Parse({"--headless", help, "--fly"});
        EXPECT_TRUE(asked.help) << help;
        EXPECT_TRUE(asked.error.empty()) << help << ": " << asked.error;
    }
}

// Covers missing values, malformed numbers, unknown options and stray arguments. In the control
// character case the single byte 0x1b must come back as the four visible characters \x1b.
TEST(AppCommandLine, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, not '12x'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--fly"}, "unknown option '--fly'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
        {{"--fl\x1by"}, "unknown option '--fl\\x1by'"},
        // An empty folder would quietly mean the player's own folders.
        {{"--data-dir", ""}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        CommandLine cl = CommandLine::Parse(c.args);
        // The first argument labels a failure, so each case needs at least one.
        EXPECT_EQ(cl.error, c.error) << c.args[0];
        EXPECT_FALSE(cl.help);
    }
}

}  // namespace
}  // namespace lodestar
