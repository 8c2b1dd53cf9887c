/*
 * Tests the text grids that describe a level, and the command line simulator that plays an input
 * script on such a grid. The grid tests parse text in process, build colliders from it and probe
 * them with rays. The simulator tests run the real program through the shell, with its output sent
 * to files in a temporary directory, and then check the exit status, the CSV rows and the error
 * text. Bundled fixtures cover whole movements, such as climbing a ladder, by the states they pass
 * through and where they end.
 */
#include "MovementTestWorld.h"

#include <sys/wait.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lodestar {
namespace {

// The carriage return is dropped and the last row needs no newline. A cell is one unit wide with
// rows going down, so the start in column 1, row 1 (from 0) has its centre at (1.5, -1.5).
TEST(MovementFixtureGrid, ParsesCellsAndTheStart) {
    CharacterFixture fixture;
    std::string error;
    ASSERT_TRUE(CharacterFixture::Parse("....\r\n.P=L\n###", fixture, error)) << error;
    EXPECT_EQ(fixture.rows.size(), 3u);
    EXPECT_EQ(fixture.rows[1], ".P=L");
    EXPECT_EQ(fixture.StartPosition(), Vector3(1.5f, -1.5f, 0.0f));
}

TEST(MovementFixtureGrid, RefusesWhatItCannotBuild) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {{"...\n.x.\nP..", "line 2, column 2: unknown cell 'x'"},
                 {"P..\n..P", "line 2: a second start cell 'P'"},
                 {"...\n###", "no start cell 'P'"},
                 {"", "no start cell 'P'"}};
    for (const Case& c : cases) {
        CharacterFixture fixture;
        std::string error;
        EXPECT_FALSE(CharacterFixture::Parse(c.text, fixture, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    CharacterFixture fixture;
    std::string error;
    EXPECT_FALSE(CharacterFixture::Load("/nonexistent/ground.grid", fixture, error));
    EXPECT_EQ(error, "cannot read /nonexistent/ground.grid");
}

class MovementFixtureBuild : public MovementWorld {};

TEST_F(MovementFixtureBuild, CountsOneColliderPerCellRungAndStep) {
    CharacterFixture fixture;
    std::string error;
    ASSERT_TRUE(CharacterFixture::Parse("..L.\n.PL=\n####", fixture, error));
    // Four ground cells, one platform, one two-piece ladder of 8 rungs a piece and its top step.
    EXPECT_EQ(fixture.Build(), 4 + 1 + 2 * 8 + 1);
    int climbable = 1 << LayerMask::NameToLayer("Climable");
    // Row 0 has its top at y = 0. The ray starts at 0.5 and ends at -0.1, so it finds a collider
    // only near the top of the ladder's column.
    EXPECT_TRUE(Physics::Raycast(Vector3(2.5f, 0.5f, 0.0f), Vector3::down(), 0.6f, climbable)) << "the top step";
    // The same reach one row lower, over the platform cell: from -0.5 to -1.1, across the row's
    // top at -1.
    EXPECT_TRUE(Physics::Raycast(Vector3(3.5f, -0.5f, 0.0f), Vector3::down(), 0.6f,
                                 1 << LayerMask::NameToLayer("PassThrough")));
    EXPECT_TRUE(
        Physics::Raycast(Vector3(0.5f, -1.5f, 0.0f), Vector3::down(), 0.6f, 1 << LayerMask::NameToLayer("Background")));
}

// What one run of the simulator left behind. A status of -1 means that it did not exit normally.
struct SimRun {
    int status = -1;
    std::vector<std::string> rows;
    std::string err;
};

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a directory of its own for scripts, grids and captured output, and removes it
// with all its content afterwards.
class MovementSimTool : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestar-sim-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a
        // literal.
        dir_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::string Fixture(const std::string& name) {
        return LODESTAR_TEST_DIR "/../tools/lodestar-controller-sim/fixtures/" + name;
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the simulator opens the file.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // The output paths are quoted here but args goes to the shell as it is, so callers must quote
    // anything in it that may hold spaces. Both output files are overwritten by the next run in
    // the same test, which is why their content is copied into the result.
    SimRun Run(const std::string& args) {
        std::string out = (dir_ / "out.csv").string(), err = (dir_ / "err.txt").string();
        std::string command =
            "'" LODESTAR_BINARY_DIR "/lodestar-controller-sim' " + args + " >'" + out + "' 2>'" + err + "'";
        SimRun run;
        int raw = std::system(command.c_str());
        // system returns a wait status, not the exit code, so it has to be unpacked first.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::istringstream lines(Read(out));
        for (std::string line; std::getline(lines, line);) run.rows.push_back(line);
        run.err = Read(err);
        return run;
    }
    SimRun RunBundled(const std::string& name) {
        return Run("--fixture '" + Fixture(name + ".grid") + "' --script '" + Fixture(name + ".script") + "'");
    }
    // The commas on both sides make it match a whole cell; without them CLIMBING would also be
    // found in ROPE_CLIMBING.
    static bool Shows(const SimRun& run, const std::string& state) {
        for (const std::string& row : run.rows)
            if (row.find("," + state + ",") != std::string::npos) return true;
        return false;
    }
    // Gives an empty string when there was no output, so a search in it fails the check instead of
    // reading past the rows.
    static std::string Last(const SimRun& run) { return run.rows.empty() ? "" : run.rows.back(); }

    std::filesystem::path dir_;
};

TEST_F(MovementSimTool, PrintsOneRowPerScriptedFrame) {
    std::string grid = Write("g.grid", "...\n.P.\n###\n");
    std::string script = Write("s.script", "# settle\n3\n\n2 right jump\n1 left mine\n");
    SimRun run = Run("--fixture " + grid + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.err;
    // 3 + 2 + 1 scripted frames plus the header make 7 rows; the comment and the blank line in the
    // script add none.
    ASSERT_EQ(run.rows.size(), 7u);
    EXPECT_EQ(run.rows[0], "frame,x,y,vx,vy,state,mineState,alive");
    EXPECT_EQ(run.rows[1].substr(0, 2), "1,");
    EXPECT_EQ(run.rows[6].substr(0, 2), "6,");
    EXPECT_TRUE(Shows(run, "JUMPING"));
}

// The states in a row may appear anywhere in the run, in any order; only the end is pinned to the
// last row. A null position means that the table doesn't check it.
TEST_F(MovementSimTool, BundledRuns) {
    struct Case {
        const char* name;
        std::vector<const char*> shows;
        const char* lastPosition;  // x,y of the last row
        const char* lastEnd;       // state,mineState,alive of the last row
    } cases[] = {
        {"walk", {"WALKING", "SLIDING"}, nullptr, ",IDLE,IDLE,1"},
        {"step", {"JUMPING", "FALLING"}, nullptr, ",IDLE,IDLE,1"},
        {"ledge_fall", {"AIRBORNE", "FALLING"}, nullptr, ",IDLE,IDLE,1"},
        {"ladder",
         {"CLIMBING", "CLIMB_TOP_OF_LADDER_UP", "CLIMB_TOP_OF_LADDER_DOWN", "HOLDING"},
         "5.5000,-5.7500",
         ",IDLE,IDLE,1"},
        {"ledge_hang", {"LEDGE_HANGING", "LEDGE_CLIMBING", "LEDGE_CLIMB_FINISHED"}, "7.3500,-1.7500", ",IDLE,IDLE,1"},
        {"platform", {"JUMPING", "CROUCHING"}, "4.5000,-4.7500", ",IDLE,IDLE,1"},
        // Five pieces climbed and over the top: standing on the top step (the run's top is y = -1).
        {"ladder_top", {"CLIMBING", "CLIMB_TOP_OF_LADDER_UP"}, "6.5000,-0.7500", ",IDLE,IDLE,1"},
        {"rope", {"ROPE_CLIMBING", "ROPE_SWING", "ROPE_HANGING", "JUMPING"}, nullptr, ",IDLE,IDLE,1"},
        {"bounce", {"AIRBORNE", "FALLING"}, nullptr, ",IDLE,IDLE,1"},
        {"hazards", {"JUMPING", "STUNNED"}, nullptr, ",STUNNED,IDLE,0"},
    };
    for (const Case& c : cases) {
        SimRun run = RunBundled(c.name);
        // Fatal, since the checks below mean nothing for a run that failed. It also ends the loop,
        // so later fixtures are not tried.
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        for (const char* state : c.shows) EXPECT_TRUE(Shows(run, state)) << c.name << " " << state;
        if (c.lastPosition != nullptr) {
            EXPECT_NE(Last(run).find(c.lastPosition), std::string::npos) << Last(run);
        }
        EXPECT_NE(Last(run).find(c.lastEnd), std::string::npos) << c.name << ": " << Last(run);
    }
    // Up on the step, and down at the bottom of the drop; the rope's jump lands on the floor.
    EXPECT_NE(Last(RunBundled("step")).find(",-2.7500,"), std::string::npos);
    EXPECT_NE(Last(RunBundled("ledge_fall")).find(",-4.7500,"), std::string::npos);
    EXPECT_NE(Last(RunBundled("rope")).find(",-6.7500,"), std::string::npos);
}

TEST_F(MovementSimTool, TheSpringboardThrowsHighAndTheHazardsKill) {
    // Reads cells from the left until it reaches the index, counted from 0: 1 is x, 2 is y and 7
    // is alive.
    auto column = [](const std::string& row, int index) {
        std::stringstream cells(row);
        std::string cell;
        for (int i = 0; i <= index; ++i) std::getline(cells, cell, ',');
        return cell;
    };
    SimRun bounce = RunBundled("bounce");
    ASSERT_EQ(bounce.status, 0) << bounce.err;
    float highest = -100.0f;
    // Starts at row 1 because row 0 is the header, whose names stof could not convert.
    for (size_t i = 1; i < bounce.rows.size(); ++i) highest = std::max(highest, std::stof(column(bounce.rows[i], 2)));
    // The bound is -3.25, 2.5 units above the height of -5.75.
    EXPECT_GT(highest, -5.75f + 2.5f) << "thrown well above a jump";

    SimRun hazards = RunBundled("hazards");
    ASSERT_EQ(hazards.status, 0) << hazards.err;
    // Zero can stand for "no death found" because row 0 is the header and never a frame.
    size_t death = 0;
    for (size_t i = 1; i < hazards.rows.size() && death == 0; ++i)
        if (column(hazards.rows[i], 7) == "0") death = i;
    ASSERT_GT(death, 0u);
    // Killed by the kill box at column 17, after surviving both bridges.
    EXPECT_GT(std::stof(column(hazards.rows[death], 1)), 16.5f);
    // Once dead, the character must stay dead to the end of the run.
    for (size_t i = death; i < hazards.rows.size(); ++i) EXPECT_EQ(column(hazards.rows[i], 7), "0");
}

// Bad input must give status 2, a message that names the cause, and nothing on standard output,
// not even the header. The frame count 99999999999 doesn't fit in 32 bits and has to be refused
// rather than wrapped.
TEST_F(MovementSimTool, BadArgumentsAndFilesAreRefused) {
    std::string grid = Write("g.grid", ".P.\n###\n");
    std::string script = Write("s.script", "2 right\n");
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {
        {"", "--fixture and --script are needed"},
        {"--fixture " + grid, "--fixture and --script are needed"},
        {"--fixture " + grid + " --script " + script + " --dt 0", "--dt needs a positive number of seconds, not '0'"},
        {"--fixture " + grid + " --script " + script + " --dt fast", "not 'fast'"},
        {"--fixture " + grid + " --script " + script + " --speed 2", "unknown option '--speed'"},
        {"--fixture " + grid + " --script", "--script needs a value"},
        {"--fixture " + Write("bad.grid", ".P.\n#?#\n") + " --script " + script, "line 2, column 2: unknown cell '?'"},
        {"--fixture " + grid + " --script " + Write("bad.script", "2 right\nthree left\n"),
         "line 2: 'three' is not a frame count"},
        {"--fixture " + grid + " --script " + Write("worse.script", "2 sideways\n"),
         "line 1: unknown input 'sideways'"},
        {"--fixture " + grid + " --script " + Write("huge.script", "99999999999 right\n"), "is not a frame count"},
        {"--fixture " + grid + " --script " + (dir_ / "missing.script").string(), "cannot read"},
    };
    for (const Case& c : cases) {
        SimRun run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        // Searches for a part of the message, so that text around it, such as a file path, doesn't
        // matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " -> " << run.err;
        EXPECT_TRUE(run.rows.empty()) << c.args;
    }
}

}  // namespace
}  // namespace lodestar
