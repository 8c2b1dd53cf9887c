#include "platform/core/Log.h"
#include "platform/save/SaveBatch.h"
#include "platform/save/SaveStore.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace lodestar {

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

// Every save file of the folder, by name (lock files aside).
Files FilesIn(const SaveTestFolder& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".dat") files[name] = folder.Bytes(name);
    }
    return files;
}

// What a game save does to its three files, with every kind of change the store offers: fresh tags,
// a tag saved twice, tags of the old file replaced and deleted, a delete of a tag that is not there,
// a whole file deleted and then written again, lists and byte arrays.
void SaveAGame() {
    SaveStore::SaveInt("SG1.dat?tag=cash", 250);
    SaveStore::SaveBool("SG1.dat?tag=levelSelect", false);
    SaveStore::SaveInt("SG1.dat?tag=cash", 300);
    SaveStore::Delete("SG1.dat?tag=OwnSaw");
    SaveStore::Delete("SG1.dat?tag=neverSaved");
    SaveStore::SaveList<std::string>("SG1L0.dat?tag=BrushGuidList", {"a", "b", "c"});
    SaveStore::SaveBytes("SG1L0.dat?tag=_FOW", std::vector<uint8_t>(4096, 0xAB));
    SaveStore::SaveVector3("SG1L0.dat?tag=playerLocation", Vector3(1.5f, -2.5f, 0.0f));
    SaveStore::Delete("SG1L0.dat?tag=droppedBackpackLocation2");
    SaveStore::Delete("SG2.dat");
    SaveStore::SaveInt("SG2.dat?tag=cash", 7);
    SaveStore::Delete("SG3.dat");
    SaveStore::SaveInt("global.dat?tag=skin", 3);
}

// The files as an earlier session left them.
void SaveEarlierGame() {
    SaveStore::SaveInt("SG1.dat?tag=OwnSaw", 1);
    SaveStore::SaveInt("SG1.dat?tag=cash", 100);
    SaveStore::SaveInt("SG1.dat?tag=stats", 5);
    SaveStore::SaveVector3("SG1L0.dat?tag=droppedBackpackLocation2", Vector3(4.0f, 4.0f, 0.0f));
    SaveStore::SaveVector3("SG1L0.dat?tag=playerLocation", Vector3(0.5f, 0.5f, 0.0f));
    SaveStore::SaveInt("SG2.dat?tag=oldCash", 1);
    SaveStore::SaveBool("SG3.dat?tag=level", true);
    SaveStore::SaveBool("global.dat?tag=muteSFX", true);
}

}  // namespace

TEST(SaveBatch, LeavesTheFilesAsTheSameSavesOneByOneAndTouchesNothingBeforeItCloses) {
    Files oneByOne;
    {
        SaveTestFolder folder;
        SaveEarlierGame();
        SaveAGame();
        oneByOne = FilesIn(folder);
    }
    SaveTestFolder folder;
    SaveEarlierGame();
    const Files before = FilesIn(folder);
    LogCapture log;
    SaveBatch batch;
    SaveAGame();
    EXPECT_EQ(FilesIn(folder), before);
    EXPECT_TRUE(batch.Close());
    EXPECT_EQ(FilesIn(folder), oneByOne);
    EXPECT_FALSE(std::filesystem::exists(folder.File("SG3.dat")));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SaveBatch, LoadsInsideTheBatchSeeItsWrites) {
    SaveTestFolder folder;
    SaveEarlierGame();
    SaveBatch batch;
    SaveStore::SaveInt("SG1.dat?tag=cash", 300);
    SaveStore::Delete("SG1.dat?tag=OwnSaw");
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=cash"), 300);
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=stats"), 5);  // untouched, from the disk
    EXPECT_FALSE(SaveStore::Exists("SG1.dat?tag=OwnSaw"));
    EXPECT_TRUE(SaveStore::Exists("SG1L0.dat?tag=droppedBackpackLocation2"));

    SaveStore::Delete("SG3.dat");
    EXPECT_FALSE(SaveStore::Exists("SG3.dat"));
    EXPECT_FALSE(SaveStore::Exists("SG3.dat?tag=level"));
    SaveStore::SaveInt("SG4.dat?tag=cash", 1);
    EXPECT_TRUE(SaveStore::Exists("SG4.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("SG4.dat")));

    // The whole file as the close will write it.
    std::string error;
    std::optional<SaveFile> slot = SaveStore::ReadFile("SG1.dat", error);
    ASSERT_TRUE(slot);
    batch.Close();
    EXPECT_EQ(slot->Bytes(), folder.Bytes("SG1.dat"));
}

TEST(SaveBatch, AJoinedBatchWritesNothingAndTheOutermostWritesEachFileOnce) {
    SaveTestFolder folder;
    SaveBatch outer;
    {
        SaveBatch inner;
        SaveStore::SaveInt("SG1.dat?tag=cash", 1);
        EXPECT_TRUE(inner.Close());
        EXPECT_FALSE(std::filesystem::exists(folder.File("SG1.dat")));
    }
    EXPECT_EQ(SaveBatch::Current(), &outer);
    SaveStore::SaveInt("SG1.dat?tag=cash", 2);
    outer.Close();
    EXPECT_EQ(SaveBatch::Current(), nullptr);
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=cash"), 2);
    // After the close, saves go straight to the disk again.
    SaveStore::SaveInt("SG1.dat?tag=cash", 3);
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=cash"), 3);
}

TEST(SaveBatch, KeepsAValueSavedElsewhereMeanwhile) {
    SaveTestFolder folder;
    SaveStore::SaveInt("SG1.dat?tag=old", 1);
    SaveBatch batch;
    SaveStore::SaveInt("SG1.dat?tag=cash", 300);
    // Another thread has no batch open: its save goes to the disk at once.
    std::thread([] { SaveStore::SaveInt("SG1.dat?tag=tool", 9); }).join();
    EXPECT_TRUE(batch.Close());
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=cash"), 300);
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=tool"), 9);
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=old"), 1);
    SaveFile file(folder.Bytes("SG1.dat"));
    ASSERT_EQ(file.Records().size(), 3u);
    EXPECT_EQ(file.Records()[0].tag, "cash");
}

TEST(SaveBatch, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    SaveTestFolder folder;
    std::filesystem::create_directory(folder.File("SG1.dat"));
    LogCapture log;
    SaveBatch batch;
    EXPECT_TRUE(SaveStore::SaveInt("SG1.dat?tag=cash", 300));
    SaveStore::SaveInt("global.dat?tag=skin", 2);
    EXPECT_FALSE(batch.Close());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SG1.dat"));
    EXPECT_EQ(SaveStore::LoadInt("global.dat?tag=skin"), 2);
}

TEST(SaveBatch, ARenameTakesTheFilesAsTheBatchLeftThem) {
    SaveTestFolder folder;
    SaveBatch batch;
    SaveStore::SaveInt("old.dat?tag=cash", 5);
    ASSERT_TRUE(SaveStore::Rename("old.dat", "SG1.dat"));
    EXPECT_TRUE(batch.Close());
    EXPECT_EQ(SaveStore::LoadInt("SG1.dat?tag=cash"), 5);
    EXPECT_FALSE(std::filesystem::exists(folder.File("old.dat")));
}

}  // namespace lodestar
