/*
 * Starts the game and its tools from the command line and checks the words they answer with: help,
 * refusals of bad options and bad input files, and the error when game data is missing or damaged.
 * Help goes to standard output with status 0, bad input gives status 2 and unusable game data
 * gives status 1. The last test builds a small install tree around a copied tool and changes it
 * step by step, so its order matters.
 */
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

TEST(AppTools, EveryProgramAnswersHelpAndNamesAnUnknownOption) {
    struct Case {
        const char* program;
        // Sound arguments before the unknown option, which comes last on the line.
        std::vector<std::string> before;
    } cases[] = {
        {"lodestar", {"--headless"}},
        {"lodestar-minegen", {"--world", "1"}},
        {"lodestar-save", {"dump", "global.dat"}},
        {"lodestar-controller-sim", {"--fixture", "g.grid"}},
    };
    ProgramRunner runner;
    for (const Case& c : cases) {
        for (const char* help : {"--help", "-h"}) {
            ProgramRun run = runner.Run(c.program, {help});
            EXPECT_EQ(run.status, 0) << c.program << " " << help << ": " << run.err;
            // Leaving out the first letter accepts both "Usage:" and "usage:".
            EXPECT_NE(run.out.find("sage: " + std::string(c.program)), std::string::npos) << c.program << " " << help;
            EXPECT_NE(run.out.find("--help, -h"), std::string::npos) << c.program;
            EXPECT_TRUE(run.err.empty()) << c.program << " " << help << ": " << run.err;
        }
        // The test creates neither g.grid nor global.dat, so the unknown option has to be reported
        // although the files named before it are not there.
        std::vector<std::string> args = c.before;
        args.push_back("--bogus");
        ProgramRun run = runner.Run(c.program, args);
        EXPECT_EQ(run.status, 2) << c.program;
        EXPECT_NE(run.err.find("unknown option '--bogus'"), std::string::npos) << c.program << ": " << run.err;
    }
}

TEST(AppTools, ControllerSimStatesItsLimitsAndShowsBadBytesEscaped) {
    ProgramRunner runner;
    // The limits are part of the help's promise; changing them in the tool means changing these
    // texts too.
    ProgramRun help = runner.Run("lodestar-controller-sim", {"--help"});
    EXPECT_NE(help.out.find("at most 1000000 frames"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("at most 0.05 s a frame"), std::string::npos) << help.out;

    TemporaryFolder dir("lodestar-sim-args");
    const fs::path grid = dir.path() / "g.grid", script = dir.path() / "s.script";
    std::ofstream(grid) << ".P.\n#\x7f#\n";
    std::ofstream(script) << "2 right\n";
    ProgramRun run = runner.Run("lodestar-controller-sim", {"--fixture", grid.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 2, column 2: unknown cell '\\x7f'"), std::string::npos) << run.err;
    // Now the roles are swapped: a sound grid and a bad script. The byte 0xc3 begins a two-byte
    // UTF-8 character but no continuation byte follows, so it must be shown escaped while the
    // letters around it stay readable.
    std::ofstream(script, std::ios::trunc) << "2 r\xc3ght\n";
    std::ofstream(grid, std::ios::trunc) << ".P.\n###\n";
    run = runner.Run("lodestar-controller-sim", {"--fixture", grid.string(), "--script", script.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 1: unknown input 'r\\xc3ght'"), std::string::npos) << run.err;
}

// An installed tool finds PREFIX/share/lodestar beside its PREFIX/bin; without it, it says where it looked.
TEST(AppTools, MinegenFindsTheInstalledDataOrSaysWhereItLooked) {
    TemporaryFolder prefix("lodestar-prefix");
    fs::create_directories(prefix.path() / "bin");
    const fs::path tool = prefix.path() / "bin" / "lodestar-minegen";
    // A real copy is made, so that the program itself lies under the prefix and not in the build
    // tree.
    fs::copy_file(ProgramRunner::Binary("lodestar-minegen"), tool);
    const std::vector<std::string> args = {"--world", "1", "--start", "left", "--seed", "3"};
    ProgramRunner runner;

    // The empty value removes LODESTAR_DATA, so the tool has to find the data by its own location.
    // The path contains a slash, so the runner takes it as it is and does not look in the build
    // tree.
    ProgramRun missing = runner.Run(tool.string(), args, {{"LODESTAR_DATA", ""}});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_EQ(missing.err, "lodestar-minegen: cannot find the game data: " +
                               (prefix.path() / "share" / "lodestar").string() +
                               " is not a folder (set LODESTAR_DATA to the folder that holds brushes.json)\n");

    // The recursive copy makes the folder "lodestar" itself but not the parent above it.
    fs::create_directories(prefix.path() / "share");
    fs::copy(LODESTAR_TEST_DIR "/../data", prefix.path() / "share" / "lodestar", fs::copy_options::recursive);
    ProgramRun installed = runner.Run(tool.string(), args, {{"LODESTAR_DATA", ""}});
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.out.rfind("# world 1\n", 0), 0u);
    // The same arguments, seed included, go to both programs, so the two outputs can be compared
    // as a whole.
    EXPECT_EQ(installed.out, runner.Run("lodestar-minegen", args).out) << "the build tree's data is the same";

    // "[]" is sound JSON without any of the content the tool needs, so the refusal must come from
    // checking the content and not just the syntax. This step is last because the installed data
    // is not repaired.
    std::ofstream(prefix.path() / "share" / "lodestar" / "brushes.json", std::ios::trunc) << "[]";
    ProgramRun damaged = runner.Run(tool.string(), args, {{"LODESTAR_DATA", ""}});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.out.empty());
    EXPECT_NE(damaged.err.find((prefix.path() / "share" / "lodestar" / "brushes.json").string()), std::string::npos)
        << damaged.err;
}

}  // namespace
}  // namespace lodestar
