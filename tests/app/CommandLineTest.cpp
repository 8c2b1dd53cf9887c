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
    EXPECT_FALSE(defaults.frames.has_value());
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
}

TEST(AppCommandLine, RefusesWhatItDoesNotUnderstand) {
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--screenshot"}, {"--script"}, {"--fly"}})
        EXPECT_FALSE(CommandLine::Parse(bad).error.empty()) << bad[0];
}

}  // namespace
}  // namespace lodestar
