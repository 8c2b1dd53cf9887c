/*
 * Runs the built lodestar-save program through the shell and compares its exit status, output and
 * error text with what the tests expect. Files pass both ways: some are written by SaveStore in
 * this process and dumped by the tool, others are changed by the tool and loaded back through
 * SaveStore. Both sides meet in the fixture's temporary folder. The tests expect status 0 for
 * success, 1 when a file or tag cannot be handled, and 2 for bad arguments.
 */
#include "platform/save/SaveStore.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lodestar {

namespace {

struct ToolRun {
    // Stays -1 for a run that did not end by a normal exit, so it matches no expected status.
    int status = -1;
    std::string out, err;
};

class SaveToolTest : public ::testing::Test {
protected:
    // Runs lodestar-save in the test's folder, so FILE may be given relative to it.
    ToolRun Run(const std::string& args) {
        std::string out = folder.File("out.txt").string(), err = folder.File("err.txt").string();
        // The paths are quoted but args is pasted in raw, so the shell splits it into words and a
        // test must do its own quoting, as with '' for an empty tag. The capture files have
        // absolute paths and do not depend on the cd.
        std::string command = "cd '" + folder.Path().string() + "' && '" LODESTAR_BINARY_DIR "/lodestar-save' " + args +
                              " >'" + out + "' 2>'" + err + "'";
        ToolRun run;
        int raw = std::system(command.c_str());
        // system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
        // WEXITSTATUS means something only after WIFEXITED holds.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(out);
        run.err = Read(err);
        return run;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        // A missing or empty file inserts nothing and sets failbit on s, yet str() still returns
        // an empty string.
        s << in.rdbuf();
        return s.str();
    }
    SaveTestFolder folder;
};

}  // namespace

TEST_F(SaveToolTest, DumpSetAndDelete) {
    SaveStore::SaveBool("global.dat?tag=muteSFX", true);
    SaveStore::SaveLong("global.dat?tag=RewardTime", 638400000000000000);
    SaveStore::SaveList("global.dat?tag=names", std::vector<std::string>{"a b", "c"});
    SaveStore::SaveBytes("global.dat?tag=_FOW", {0, 255});

    ToolRun dump = Run("dump global.dat");
    EXPECT_EQ(dump.status, 0) << dump.err;
    // Records come out newest first: muteSFX was saved first and is printed last.
    EXPECT_EQ(dump.out,
              "_FOW array byte 0 255\n"
              "names list string \"a b\" \"c\"\n"
              "RewardTime value long 638400000000000000\n"
              "muteSFX value bool true\n");

    for (const char* set : {"muteSFX bool false", "skin enum 3", "cash int -5", "playerO2Level float 0.25",
                            "playerVelocity vec2 1,-2", "playerLocation vec3 1.5,2,3"}) {
        ToolRun run = Run(std::string("set global.dat ") + set);
        EXPECT_EQ(run.status, 0) << set << ": " << run.err;
    }
    EXPECT_EQ(Run("delete global.dat names").status, 0);
    // The absolute path must reach the same file as the relative name. Setting muteSFX again moves
    // it ahead of _FOW and RewardTime and leaves a single record, while the five new tags stand
    // before it in reverse order of setting.
    EXPECT_EQ(Run("dump " + folder.File("global.dat").string()).out,
              "playerLocation value vec3 1.5,2,3\n"
              "playerVelocity value vec2 1,-2\n"
              "playerO2Level value float 0.25\n"
              "cash value int -5\n"
              "skin value enum 3\n"
              "muteSFX value bool false\n"
              "_FOW array byte 0 255\n"
              "RewardTime value long 638400000000000000\n");
    EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=muteSFX"), false);
}

TEST_F(SaveToolTest, DamagedOrMissingFilesExitOneAfterTheGoodRecords) {
    SaveStore::SaveInt("SG1.dat?tag=cash", 100);
    SaveStore::SaveBool("SG1.dat?tag=startMessage", true);
    std::vector<uint8_t> bytes = folder.Bytes("SG1.dat");
    // The newest record comes first, so cash, saved before startMessage, ends the file. Cutting
    // two bytes damages cash alone and startMessage can still be dumped.
    bytes.resize(bytes.size() - 2);
    folder.Write("SG1.dat", bytes);

    ToolRun dump = Run("dump SG1.dat");
    EXPECT_EQ(dump.status, 1);
    EXPECT_EQ(dump.out, "startMessage value bool true\n");
    EXPECT_NE(dump.err.find("record \"cash\""), std::string::npos) << dump.err;

    // set and delete leave a damaged file as it is.
    EXPECT_EQ(Run("set SG1.dat cash int 5").status, 1);
    EXPECT_EQ(Run("delete SG1.dat startMessage").status, 1);
    // Compared byte for byte with the truncated contents, so even a partial rewrite or a repair
    // would fail here.
    EXPECT_EQ(folder.Bytes("SG1.dat"), bytes);

    folder.Write("notes.txt", {'h', 'i', '\n'});
    ToolRun text = Run("dump notes.txt");
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.err.find("not a save file"), std::string::npos) << text.err;

    ToolRun missing = Run("dump SG3.dat");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
}

TEST_F(SaveToolTest, SetMakesAMissingFileAndDeleteSaysWhatIsNotThere) {
    ToolRun made = Run("set SG3.dat cash int 5");
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(SaveStore::LoadInt("SG3.dat?tag=cash"), 5);

    // SG3.dat exists by now and holds only cash, so the error concerns the tag, not the file.
    ToolRun ghost = Run("delete SG3.dat ghost");
    EXPECT_EQ(ghost.status, 1);
    EXPECT_NE(ghost.err.find("SG3.dat: no tag \"ghost\" to delete"), std::string::npos) << ghost.err;
    EXPECT_EQ(Run("delete SG3.dat cash").status, 0);
    // Deleting the last tag leaves nothing to print.
    EXPECT_EQ(Run("dump SG3.dat").out, "");

    // A failed write names the file and the tag, not the store's identifier.
    ToolRun nowhere = Run("set missing/SG1.dat cash int 5");
    EXPECT_EQ(nowhere.status, 1);
    // The message gives the full path although the argument was relative. The match stops at the
    // colon, leaving the system's reason open.
    EXPECT_NE(nowhere.err.find("cannot save tag \"cash\" in " + folder.File("missing/SG1.dat").string() + ":"),
              std::string::npos)
        << nowhere.err;
    EXPECT_EQ(nowhere.err.find("?tag="), std::string::npos) << nowhere.err;
}

TEST_F(SaveToolTest, BadArgumentsPrintUsage) {
    // Each row pairs the words after the program name with the message they must cause. They cover
    // a missing or surplus argument, an unknown command, option or type, an empty tag, and values
    // that do not parse or are not finite.
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"", "no command given"},
        {"dump", "dump takes FILE"},
        {"dump a b", "dump takes FILE"},
        {"frob SG1.dat", "unknown command 'frob'"},
        {"dump SG1.dat --verbose", "unknown option '--verbose'"},
        {"set SG1.dat cash", "set takes FILE TAG TYPE VALUE"},
        {"delete SG1.dat", "delete takes FILE TAG"},
        {"set SG1.dat '' int 5", "the tag is empty"},
        {"delete SG1.dat ''", "the tag is empty"},
        {"set SG1.dat cash string 1", "unknown type 'string'; the types are bool, int, long, float, enum, vec2, vec3"},
        {"set SG1.dat cash int x", "'x' is not an int"},
        {"set SG1.dat cash long 1.5", "'1.5' is not a long"},
        {"set SG1.dat b bool yes", "'yes' is not a bool (true, false, 1 or 0)"},
        {"set SG1.dat f float nan", "'nan' is not a float (a finite number)"},
        {"set SG1.dat f float -inf", "'-inf' is not a float (a finite number)"},
        {"set SG1.dat p vec3 1,2", "'1,2' is not a vec3 (x,y,z)"},
        {"set SG1.dat p vec2 1,inf", "'1,inf' is not a vec2 (x,y)"},
    };
    for (const Case& c : cases) {
        ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        // The program name in front and the newline behind pin the whole line, so a message with
        // extra text after it would not match.
        EXPECT_NE(run.err.find(std::string("lodestar-save: ") + c.message + "\n"), std::string::npos)
            << c.args << " -> " << run.err;
        EXPECT_NE(run.err.find("usage: lodestar-save"), std::string::npos) << c.args;
    }
    // set creates a missing file, so its absence shows that the bad rows were refused before
    // anything was written.
    EXPECT_FALSE(std::filesystem::exists(folder.File("SG1.dat")));
}

}  // namespace lodestar
