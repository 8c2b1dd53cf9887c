/*
 * Runs the built game and two of its tools as child processes and judges them by exit status,
 * standard error and the files they leave behind. The fixture gives a test a temporary folder and
 * a runner; the tests write their inputs into the folder, pass its paths as arguments or
 * environment, and read the results once the program has ended. The runner keeps the program's
 * output in a folder of its own, so it does not mix with the files under test. The expected status
 * is 0 for a good run, 1 for an unusable folder or data file and 2 for a bad argument.
 */
#include "ProgramRunner.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// Every file under `root` with its contents, to see that a run left a folder as it was.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    // Folders get an entry too, so an empty folder made by a run also shows up as a difference.
    // Paths are relative to `root`, and contents are read as raw bytes.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files[fs::relative(entry.path(), root).string()] =
            entry.is_regular_file() ? ProgramRunner::Read(entry.path()) : std::string("(folder)");
    return files;
}

class AppProgram : public ::testing::Test {
protected:
    // Returns the full path of a file in the test's folder. `name` may hold subfolders, which are
    // made first, and an existing file is replaced. The stream is a temporary that closes at the
    // end of its statement, so the text is on disk before a program is started on it.
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path path = dir.path() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A home with the player's own files in the default folders; damaged ones, so that a run that
    // reads them says so.
    fs::path PlayerHome() {
        Write("home/.config/lodestar/settings.json", "{ not json");
        Write("home/.local/share/lodestar/global.dat", "not a save file");
        return dir.path() / "home";
    }
    static ProgramRunner::Environment AtHome(const fs::path& home) {
        // The empty values remove both XDG variables from the child. If they were passed on from
        // the caller's own environment, the program could look outside `home`, and comparing
        // `home` before and after would prove nothing.
        return {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
    }

    TemporaryFolder dir{"lodestar-app"};
    ProgramRunner runner;
};

TEST_F(AppProgram, DataDirKeepsSavesAndSettingsAwayFromHome) {
    const fs::path home = PlayerHome();
    const auto before = Tree(home);
    const fs::path run = dir.path() / "run";  // made by the game
    const fs::path script = Write("press.txt", "2 press Canvas/LanguageButton\n");
    ProgramRun game = runner.Run("lodestar", {"--headless", "--data-dir", run.string(), "--scene", "ArtGallery",
                                              "--frames", "5", "--script", script.string()},
                                 AtHome(home));
    ASSERT_EQ(game.status, 0) << game.err;
    EXPECT_EQ(Tree(home), before);
    // The comparison above shows that nothing in the home was written; this one shows that the
    // damaged settings there were not read either, since reading them would be reported.
    EXPECT_EQ(game.err.find("settings.json"), std::string::npos) << game.err;
    EXPECT_NE(ProgramRunner::Read(run / "settings.json").find("\"language\""), std::string::npos);

    // The tools have no data folder of their own: they keep whatever they touch in a temporary one.
    const fs::path grid = Write("g.grid", ".P.\n###\n"), moves = Write("s.script", "3 right\n");
    // Neither tool is given a data folder. With damaged files waiting in the home, an empty error
    // output shows they were left unread. Inside the loop `run` is the result and hides the folder
    // path of that name.
    for (const auto& [tool, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"lodestar-minegen", {"--world", "2", "--start", "middle", "--seed", "7"}},
             {"lodestar-controller-sim", {"--fixture", grid.string(), "--script", moves.string()}}}) {
        ProgramRun run = runner.Run(tool, args, AtHome(home));
        EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << tool << ": " << run.err;
    }
    // `before` was taken ahead of the game's run, so this covers the game and both tools together.
    EXPECT_EQ(Tree(home), before);
}

TEST_F(AppProgram, AnswersHelpAndRefusesBadArgumentsClearly) {
    const std::string file = Write("taken", "a file").string();
    const std::string script = Write("bad.txt", "3 jump\x1b[2J\n").string();
    // The doubled backslashes in the messages are the printed form of a control byte: the argument
    // holds the single byte 0x01, and the message must show the four characters \x01 instead.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // in stderr
    } cases[] = {
        {{"--headless", "--data-dir", file}, 1, "lodestar: --data-dir " + file + " is a file, not a folder"},
        {{"--headless", "--scene", "No\x01Scene"}, 2, "no scene named 'No\\x01Scene'"},
        {{"--headless", "--script", script}, 2, "unknown event 'jump\\x1b[2J'"},
        {{"--headless", "--frames"}, 2, "--frames needs a value"},
    };
    for (const Case& c : cases) {
        ProgramRun run = runner.Run("lodestar", c.args);
        // The last argument tells the cases apart, so it serves as the label in failure messages.
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args.back() << " -> " << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "raw bytes reach the terminal";
    }
}

TEST_F(AppProgram, TheHelpsExampleWidgetIsThere) {
    std::smatch example;
    const std::string usage = CommandLine::Usage();
    // The match holds iterators into `usage`, so the text must be a named string that outlives
    // `example`. The group runs from the number to the next white space and is used unchanged as
    // the script's one line, which keeps the help honest when a widget is renamed.
    ASSERT_TRUE(std::regex_search(usage, example, std::regex("e\\.g\\. (\\d+ press \\S+)")));
    const fs::path script = Write("press.txt", example[1].str() + "\n");
    ProgramRun run = runner.Run("lodestar", {"--headless", "--data-dir", (dir.path() / "run").string(), "--scene",
                                             "ArtGallery", "--frames", "61", "--script", script.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("Cannot press"), std::string::npos) << run.err;
}

TEST_F(AppProgram, MissingOrDamagedGameDataIsOneClearError) {
    const std::string runDir = (dir.path() / "run").string();
    ProgramRun nowhere = runner.Run("lodestar", {"--headless", "--frames", "1", "--data-dir", runDir},
                                    {{"LODESTAR_DATA", (dir.path() / "nowhere").string()}});
    EXPECT_EQ(nowhere.status, 1);
    // Comparing the whole output, not a part of it, also rules out a second message after the
    // first.
    EXPECT_EQ(nowhere.err, "lodestar: LODESTAR_DATA names " + (dir.path() / "nowhere").string() +
                               ", which is not a folder\n");

    const fs::path data = dir.path() / "data";
    fs::copy(LODESTAR_TEST_DIR "/../data", data, fs::copy_options::recursive);
    // The untouched copy must run well first; otherwise the failures below could come from the
    // copying and not from the damaged table.
    ProgramRun copied = runner.Run("lodestar", {"--headless", "--frames", "1", "--data-dir", runDir},
                                   {{"LODESTAR_DATA", data.string()}});
    EXPECT_EQ(copied.status, 0) << copied.err;
    // One table at a time is set aside in "kept", damaged, tried and put back, so a failure
    // belongs to the table named. The checks are EXPECT and not ASSERT, so the table is restored
    // even when one of them fails.
    for (const char* table : {"brushes.json", "lang/it.json", "tutorial_mine.txt"}) {
        fs::copy_file(data / table, dir.path() / "kept", fs::copy_options::overwrite_existing);
        // Write takes names relative to the test's folder, so data/lang/it.json there becomes
        // "data/lang/it.json" again. The text is a JSON object cut off before its closing brace.
        Write(fs::relative(data / table, dir.path()).string(), "{\"brushes\": 3");
        ProgramRun broken = runner.Run("lodestar", {"--headless", "--frames", "1", "--data-dir", runDir},
                                       {{"LODESTAR_DATA", data.string()}});
        EXPECT_EQ(broken.status, 1) << table;
        EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;
        EXPECT_NE(broken.err.find((data / table).string()), std::string::npos) << broken.err;
        fs::copy_file(dir.path() / "kept", data / table, fs::copy_options::overwrite_existing);
    }
}

TEST_F(AppProgram, StopSignalsEndAHeadlessRunLikeTheCloseButton) {
    for (int signal : {SIGINT, SIGTERM}) {
        // The signal number is part of the name, so the second round cannot pass on the picture
        // left by the first.
        const fs::path shot = dir.path() / ("shot" + std::to_string(signal) + ".png");
        // No --frames is given: the run has to be ended by the signal, and Wait kills it after a
        // minute if it is not.
        runner.Start("lodestar", {"--headless", "--data-dir", (dir.path() / "run").string(), "--screenshot",
                                  shot.string()});
        // A signal that arrives before the handler is set up ends the process by its default
        // action, and Wait would then give -1 instead of 0.
        ASSERT_TRUE(runner.WaitUntilItCatches(signal));
        runner.Signal(signal);
        ProgramRun run = runner.Wait();
        EXPECT_EQ(run.status, 0) << strsignal(signal) << ": " << run.err;
        // These eight bytes open a PNG file. A missing picture reads as an empty string, so it
        // fails the comparison without throwing.
        EXPECT_EQ(ProgramRunner::Read(shot).substr(0, 8), "\x89PNG\r\n\x1a\n") << strsignal(signal);
    }
}

}  // namespace
}  // namespace lodestar
