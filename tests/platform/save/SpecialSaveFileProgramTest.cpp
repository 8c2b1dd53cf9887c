#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lodestar {

namespace {

// The built programs meet a FIFO where a save file should be: they answer at once instead of hanging.
class SpecialSaveFilePrograms : public ::testing::Test {
protected:
    struct Run {
        int status = -1;  // 124: still running after the time limit
        std::string err;
    };
    // Runs a program of the build with its standard error kept; `timeout` ends a hang.
    Run Start(const std::string& program, const std::string& args) {
        const std::string err = folder.File("err.txt").string();
        const std::string command = "timeout 20 '" LODESTAR_BINARY_DIR "/" + program + "' " + args + " >/dev/null 2>'" +
                                    err + "' </dev/null";
        Run run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        run.err = text.str();
        return run;
    }
    SaveTestFolder folder;
};

}  // namespace

TEST_F(SpecialSaveFilePrograms, DumpOfAFifoExitsOneWithTheReason) {
    const std::string fifo = folder.File("SG1.dat").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    Run dump = Start("lodestar-save", "dump '" + fifo + "'");
    EXPECT_EQ(dump.status, 1);
    EXPECT_EQ(dump.err, "lodestar-save: " + fifo + ": not a regular file\n");
}

TEST_F(SpecialSaveFilePrograms, GameWithAFifoGlobalFileRunsOnDefaults) {
    const std::string data = (folder.Path() / "data").string();
    std::filesystem::create_directory(data);
    ASSERT_EQ(::mkfifo((data + "/global.dat").c_str(), 0644), 0);
    Run game = Start("lodestar", "--headless --data-dir '" + data + "' --frames 30");
    EXPECT_EQ(game.status, 0) << game.err;
    EXPECT_NE(game.err.find("SaveStore: cannot test tag \"muteSFX\" in global.dat: " + data +
                            "/global.dat: not a regular file"),
              std::string::npos)
        << game.err;
}

}  // namespace lodestar
