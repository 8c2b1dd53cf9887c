#include "platform/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Info lines from engines built by the tests would drown the test output.
    lodestar::Log::SetEchoLevel(lodestar::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
