/*
 * Checks that a LogCapture collects lines logged while it is alive and separates them by level.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace lodestar {

TEST(CoreLog, CaptureKeepsLinesByLevel) {
    LogCapture capture;
    Log::Info("a");
    Log::Error("b");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("a"));
    EXPECT_EQ(capture.Lines(LogLevel::Info), std::vector<std::string>{"a"});
}

}  // namespace lodestar
