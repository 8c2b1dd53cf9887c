/*
 * Checks how saves from an old folder are brought into the current save folder, with real files,
 * links and pipes on disk. Put lays files out in both folders, OldSaveMigration::Run is given the
 * old one, and Contents tells afterwards what lies where. The rule behind the tests is that the
 * old global file replaces the current one, while slot and level files only fill gaps. The last
 * test reaches the migration through the setting and the menu scene instead of calling it.
 */
#include "SceneRoadFixture.h"
#include "game/OldSaveMigration.h"
#include "platform/core/Log.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// No value means that nothing has this name, while an empty string is a file with nothing in it.
// The status is taken without following links, so a link counts as present even if its target is
// gone. Do not call it on a pipe, as the read would block.
std::optional<std::string> Contents(const fs::path& path) {
    if (!fs::exists(fs::symlink_status(path))) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The stream is a temporary, so it is closed and its text written out
// by the end of the statement.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class GameOldSaveMigration : public SceneRoad {
protected:
    // The migration matrix in an old folder under `root`: for the global, a slot and a level file,
    // present in the old folder only, in the save folder only, or in both.
    void RunMatrix(const fs::path& root) {
        const fs::path old = root / "old";
        fs::create_directories(old);
        struct Case {
            std::string name;
            bool inOld, inNew;
            std::optional<std::string> expected;  // in the save folder afterwards
            bool oldStays;
        };
        const std::vector<Case> cases = {
            {"global.dat", true, true, "old global.dat", false},  // the old global always wins
            {"SG2.dat", true, true, "new SG2.dat", true},         // a newer slot is kept, both stay
            {"SG3L4.dat", true, true, "new SG3L4.dat", true},
            {"SG1.dat", true, false, "old SG1.dat", false},  // a gap is filled
            {"SG1L5.dat", true, false, "old SG1L5.dat", false},
            {"SG3.dat", false, true, "new SG3.dat", false},  // nothing old: untouched
            {"SG2L0.dat", false, false, std::nullopt, false},
        };
        // Every file is laid out before a single Run, so the cases also show that one file's
        // outcome does not disturb another's.
        for (const Case& c : cases) {
            if (c.inOld) Put(old / c.name, "old " + c.name);
            if (c.inNew) Put(dir.path() / c.name, "new " + c.name);
        }
        OldSaveMigration::Run(old);
        for (const Case& c : cases) {
            EXPECT_EQ(Contents(dir.path() / c.name), c.expected) << c.name;
            EXPECT_EQ(Contents(old / c.name).has_value(), c.oldStays) << c.name;
        }
    }
};

TEST_F(GameOldSaveMigration, TheOldGlobalWinsAndOtherFilesOnlyFillGaps) { RunMatrix(dir.path() / "elsewhere"); }

TEST_F(GameOldSaveMigration, AcrossFileSystemsTheFilesAreCopiedAndTheOldOnesRemoved) {
    struct stat shm {
    }, here{};
    // Different device numbers mean different file systems, and a rename cannot cross from one to
    // the other. Without a second, writable one the copying could not be tested, so the test is
    // skipped.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.path().c_str(), &here) != 0 || shm.st_dev == here.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second file system to move from";
    TemporaryFolder other("/dev/shm/lodestar-old");  // an absolute prefix puts it there
    ASSERT_FALSE(other.path().empty());
    RunMatrix(other.path());
}

TEST_F(GameOldSaveMigration, NamesAreTheTwentyTwoFilesInTheirOrder) {
    const std::vector<std::string>& names = OldSaveMigration::FileNames();
    // Three slots with one slot file and six level files each make 21, and the global file makes
    // 22. Each slot takes seven places, so slot 2 starts at 8, slot 3 at 15, and its last level is
    // at 21.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[0], "global.dat");
    EXPECT_EQ(names[1], "SG1.dat");
    EXPECT_EQ(names[2], "SG1L0.dat");
    EXPECT_EQ(names[7], "SG1L5.dat");
    EXPECT_EQ(names[8], "SG2.dat");
    EXPECT_EQ(names[21], "SG3L5.dat");
}

TEST_F(GameOldSaveMigration, OnlyAnAbsoluteFolderFromTheSettingsIsSearched) {
    EXPECT_EQ(OldSaveMigration::OldFolder(), std::nullopt);  // no setting, no migration
    LogCapture log;
    // Two are relative; the third is absolute but carries a tag, which belongs to a save key and
    // not to a folder. Each must log one error.
    for (const std::string bad : {"old/saves", "../saves", "/tmp/x?tag=y"}) {
        Settings::SetString("legacySaveFolder", bad);
        EXPECT_EQ(OldSaveMigration::OldFolder(), std::nullopt) << bad;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    Settings::SetString("legacySaveFolder", "/some/old/folder");
    EXPECT_EQ(OldSaveMigration::OldFolder(), fs::path("/some/old/folder"));
}

TEST_F(GameOldSaveMigration, TheSaveFolderItselfMovesNothing) {
    Put(dir.path() / "global.dat", "current");
    OldSaveMigration::Run(dir.path());
    // The same folder in another spelling, which a plain comparison of the path text would take
    // for a different one.
    OldSaveMigration::Run(dir.path() / "." / "");
    EXPECT_EQ(Contents(dir.path() / "global.dat"), "current");
}

TEST_F(GameOldSaveMigration, AnythingButARegularFileIsLeftAloneUnopened) {
    const fs::path old = dir.path() / "old";
    fs::create_directories(old);
    // A pipe would block a plain read for ever; a link could lead anywhere.
    ASSERT_EQ(::mkfifo((old / "global.dat").c_str(), 0600), 0);
    Put(dir.path() / "secret", "not a save");
    fs::create_symlink(dir.path() / "secret", old / "SG1.dat");
    fs::create_directory(old / "SG2.dat");
    // A regular file after the three others shows that a refused entry does not stop the rest.
    Put(old / "SG3.dat", "old SG3.dat");
    Put(dir.path() / "global.dat", "current");
    LogCapture log;
    OldSaveMigration::Run(old);
    // One warning each for the pipe, the link and the folder.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(Contents(dir.path() / "global.dat"), "current");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "SG1.dat")));
    EXPECT_FALSE(fs::exists(dir.path() / "SG2.dat"));
    EXPECT_EQ(Contents(dir.path() / "SG3.dat"), "old SG3.dat");
    EXPECT_TRUE(fs::is_fifo(old / "global.dat"));
}

TEST_F(GameOldSaveMigration, TheMenuMovesTheOldSavesOfTheSettingAtItsStart) {
    const fs::path old = dir.path() / "old";
    fs::create_directories(old);
    Put(old / "SG2L3.dat", "old SG2L3.dat");
    // Has to be set before the scene loads, because the menu looks for old saves as it starts.
    Settings::SetString("legacySaveFolder", old.string());
    SceneManager::LoadScene("01_MenuScene");
    Frames(1);
    EXPECT_EQ(Contents(dir.path() / "SG2L3.dat"), "old SG2L3.dat");
    EXPECT_FALSE(fs::exists(old / "SG2L3.dat"));
}

}  // namespace
}  // namespace lodestar
