// A full level map (16,384 cells of 48 bytes) through SaveStore, beside the same bytes written with a
// plain write, fsync and rename and read back with a plain read.

#include "game/SaveTypes.h"
#include "mine/TileSystemData.h"
#include "platform/core/Paths.h"
#include "platform/save/SaveStore.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace lodestar;

constexpr int kCells = 128 * 128;
// The part before the question mark names the file that the benchmarks read back as SG1L0.dat; the
// rest carries the tag of the list inside it.
const std::string kId = "SG1L0.dat?tag=TileDataList";

// Fills the cells row by row, so index 130 is row 1, column 2. The mine brush cycles through 0 to
// 39, which keeps neighbouring cells from being identical.
std::vector<TileSystemData> FullMap() {
    std::vector<TileSystemData> cells(kCells);
    for (int i = 0; i < kCells; ++i) {
        cells[i].row = i / 128;
        cells[i].col = i % 128;
        cells[i].mineBrushExists = true;
        cells[i].mineBrush = i % 40;
        cells[i].bkgBrushExists = true;
        cells[i].bkgBrush = 3;
    }
    return cells;
}

// Gives a benchmark its own data folder for as long as the object lives. It has to be declared
// before the first save or load, since the constructor redirects the paths and registers the save
// types.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestar-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
        path = ::mkdtemp(pattern.data());
        Paths::SetDataDir(path);
        RegisterSaveTypes();
    }
    ~Folder() {
        // The paths are reset first, so they no longer point at the folder when it is deleted.
        Paths::Reset();
        std::filesystem::remove_all(path);
    }
    // A file that cannot be opened yields an empty vector rather than an error.
    std::vector<uint8_t> Bytes(const char* name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path path;
};

// Writes to a temporary name in the same folder and then renames it over the target, so the target
// name never refers to a half-written file.
void PlainWrite(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The fsync comes before the rename, so the data is flushed before the final name refers to
    // it. A short write counts as a failure and ends the run.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

std::vector<uint8_t> PlainRead(const std::filesystem::path& path) {
    // The buffer is sized from the file beforehand, so a single read must fill it completely;
    // anything less aborts.
    std::vector<uint8_t> bytes(std::filesystem::file_size(path));
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
    return bytes;
}

void BM_SaveStoreSaveMap(benchmark::State& state) {
    Folder folder;
    std::vector<TileSystemData> cells = FullMap();
    for (auto _ : state)
        if (!SaveStore::SaveList(kId, cells)) state.SkipWithError("save failed");
    // The size is taken after the loop because the file exists only once a save has run. The rate
    // therefore counts bytes on disk, not the size of the cells in memory.
    state.SetBytesProcessed(state.iterations() * int64_t(folder.Bytes("SG1L0.dat").size()));
}

void BM_PlainWriteMap(benchmark::State& state) {
    Folder folder;
    // One save through the store produces the bytes, so both write benchmarks handle the same
    // content.
    SaveStore::SaveList(kId, FullMap());
    std::vector<uint8_t> bytes = folder.Bytes("SG1L0.dat");
    for (auto _ : state) PlainWrite(folder.path / "plain.dat", bytes);
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}

void BM_SaveStoreLoadMap(benchmark::State& state) {
    Folder folder;
    SaveStore::SaveList(kId, FullMap());
    for (auto _ : state) {
        auto cells = SaveStore::LoadList<TileSystemData>(kId);
        // The count is checked as well as the result, so a partial load cannot pass as a fast one.
        if (!cells || cells->size() != kCells) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(folder.Bytes("SG1L0.dat").size()));
}

void BM_PlainReadMap(benchmark::State& state) {
    Folder folder;
    SaveStore::SaveList(kId, FullMap());
    // Each pass includes the file size lookup and the allocation of the buffer, as both happen
    // inside PlainRead.
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(folder.path / "SG1L0.dat"));
    state.SetBytesProcessed(state.iterations() * int64_t(folder.Bytes("SG1L0.dat").size()));
}

}  // namespace

BENCHMARK(BM_SaveStoreSaveMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStoreLoadMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadMap)->Unit(benchmark::kMicrosecond);
