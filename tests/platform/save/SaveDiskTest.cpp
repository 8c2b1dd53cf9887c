#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace lodestar {

namespace {

class SaveDiskTest : public ::testing::Test {
protected:
    // The names in the data folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    SaveTestFolder folder;
};

// Runs `operation` on a thread and reports whether it came back within a few seconds. A store that
// blocks on a FIFO is released by opening the FIFO's other end, so the test ends either way.
bool ReturnsAtOnce(const std::filesystem::path& fifo, const std::function<void()>& operation) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        operation();
        done = true;
    });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool returned = done;
    while (!done) {
        int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    return returned;
}

// Cuts the size of files this process may write while it lives; writes beyond it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit cut = old_;
        cut.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit old_{};
};

}  // namespace

TEST_F(SaveDiskTest, SpecialFilesAreRefusedWithoutBlocking) {
    const std::filesystem::path fifo = folder.File("global.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::function<bool()> run;  // true when the store answered as it should
    };
    const std::string id = "global.dat?tag=muteSFX";
    std::string readError;
    const std::vector<Case> cases = {
        {"exists", [&] { return !SaveStore::Exists(id); }},
        {"load", [&] { return SaveStore::LoadBool(id) == std::nullopt; }},
        {"save", [&] { return !SaveStore::SaveBool(id, true); }},
        {"delete a tag", [&] { return !SaveStore::Delete(id); }},
        {"read the whole file", [&] { return !SaveStore::ReadFile(fifo.string(), readError); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        bool answered = false;
        EXPECT_TRUE(ReturnsAtOnce(fifo, [&] { answered = c.run(); }));
        EXPECT_TRUE(answered);
        if (std::string(c.what) != "read the whole file") {
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains("not a regular file"));
        }
    }
    EXPECT_NE(readError.find("not a regular file"), std::string::npos) << readError;
    // The special file is left as it was, not replaced by a save.
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The old-save migration moves a file it is given; a FIFO there must not become the global file.
TEST_F(SaveDiskTest, MovingASpecialFileIsRefused) {
    SaveStore::SaveInt("global.dat?tag=n", 1);
    const std::vector<uint8_t> before = folder.Bytes("global.dat");
    const std::filesystem::path fifo = folder.File("old-global.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    LogCapture log;
    bool moved = true;
    EXPECT_TRUE(ReturnsAtOnce(fifo, [&] { moved = SaveStore::Rename(fifo.string(), "global.dat"); }));
    EXPECT_FALSE(moved);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(folder.Bytes("global.dat"), before);
}

// Whatever sits at the name older versions used for the temporary file (a link to a file elsewhere,
// a folder, a FIFO) is neither followed nor in the way.
TEST_F(SaveDiskTest, APlantedTemporaryPathIsNotFollowed) {
    SaveTestFolder elsewhere;
    const std::filesystem::path victim = elsewhere.File("victim.txt");
    elsewhere.Write("victim.txt", {'k', 'e', 'e', 'p'});
    Paths::SetDataDir(folder.Path());
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    };
    const std::vector<Case> cases = {
        {"link", [&](const auto& at) { std::filesystem::create_symlink(victim, at); }},
        {"dangling link", [&](const auto& at) { std::filesystem::create_symlink(elsewhere.File("none"), at); }},
        {"folder", [](const auto& at) { std::filesystem::create_directory(at); }},
        {"fifo", [](const auto& at) { ::mkfifo(at.c_str(), 0644); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path planted = folder.File("global.dat.tmp");
        c.plant(planted);
        LogCapture log;
        EXPECT_TRUE(ReturnsAtOnce(planted, [] { EXPECT_TRUE(SaveStore::SaveBool("global.dat?tag=muteSFX", true)); }));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=muteSFX"), true);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.File("global.dat"))));
        EXPECT_EQ(elsewhere.Bytes("victim.txt"), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
        EXPECT_FALSE(std::filesystem::exists(elsewhere.File("none")));
        std::filesystem::remove_all(planted);
        std::filesystem::remove(folder.File("global.dat"));
    }
}

TEST_F(SaveDiskTest, AFailedWriteLeavesTheOldFileAndRemovesOnlyItsOwnTemporaryFile) {
    SaveStore::SaveBool("global.dat?tag=muteSFX", true);
    const std::vector<uint8_t> before = folder.Bytes("global.dat");
    // Someone else's file at the name older versions used for their temporary file.
    folder.Write("global.dat.tmp", {1, 2, 3});
    const std::vector<std::string> names = Names();
    {
        LogCapture log;
        FileSizeLimit limit(before.size() + 4);
        EXPECT_FALSE(SaveStore::SaveList("global.dat?tag=big", std::vector<int32_t>(64, 7)));
        EXPECT_FALSE(SaveStore::SaveBytes("global.dat?tag=bytes", std::vector<uint8_t>(100, 1)));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    EXPECT_EQ(folder.Bytes("global.dat"), before);
    EXPECT_EQ(folder.Bytes("global.dat.tmp"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(Names(), names);
    EXPECT_TRUE(SaveStore::SaveBool("global.dat?tag=tapControls", true));
    EXPECT_EQ(Names(), names);
}

// Four writers save their own tags into one file, 200 times each, while a reader keeps loading it: no
// read sees a cut, damaged or empty file or loses a tag once written, and every tag ends at its last value.
TEST_F(SaveDiskTest, ConcurrentSavesOfDistinctTagsLoseNothing) {
    constexpr int kWriters = 4, kSaves = 200;
    ASSERT_TRUE(SaveStore::SaveInt("stress.dat?tag=start", 1));
    std::atomic<int> writing{kWriters};
    std::atomic<int> failedSaves{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            const std::string id = "stress.dat?tag=writer" + std::to_string(w);
            for (int i = 0; i < kSaves; ++i)
                if (!SaveStore::SaveInt(id, i)) ++failedSaves;
            --writing;
        });
    int reads = 0, badReads = 0, lostOrOlder = 0;
    std::map<std::string, int32_t> seen;
    while (writing > 0 || reads == 0) {
        std::string error;
        std::optional<SaveFile> file = SaveStore::ReadFile("stress.dat", error);
        ++reads;
        if (!file || file->Bytes().empty() || !file->Damage().empty() || file->Find("start") == nullptr) {
            ++badReads;
            continue;
        }
        for (auto& [tag, last] : seen) {
            std::string why;
            std::optional<int32_t> value = file->ReadValue<int32_t>(tag, why);
            if (!value || *value < last) ++lostOrOlder;
            else last = *value;
        }
        for (const SaveEntry& entry : file->Records()) {
            std::string why;
            if (!seen.count(entry.tag)) seen[entry.tag] = file->ReadValue<int32_t>(entry.tag, why).value_or(-1);
        }
    }
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(badReads, 0) << "of " << reads << " reads";
    EXPECT_EQ(lostOrOlder, 0);
    EXPECT_EQ(SaveStore::LoadInt("stress.dat?tag=start"), 1);
    for (int w = 0; w < kWriters; ++w)
        EXPECT_EQ(SaveStore::LoadInt("stress.dat?tag=writer" + std::to_string(w)), kSaves - 1) << w;
}

}  // namespace lodestar
