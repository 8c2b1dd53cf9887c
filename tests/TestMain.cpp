#include "platform/core/Log.h"
#include "platform/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Info lines from engines built by the tests would drown the test output.
    lodestar::Log::SetEchoLevel(lodestar::LogLevel::Warning);
    // A test that forgets its own folder, and every program a test starts, lands here instead of the
    // user's saves and settings.
    lodestar::TemporaryFolder home("lodestar-tests-home");
    if (home.path().empty()) {
        std::fputs("lodestar_tests: cannot make a temporary home folder\n", stderr);
        return 1;
    }
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / ".local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str(), 1);
    return RUN_ALL_TESTS();
}
