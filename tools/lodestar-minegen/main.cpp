// lodestar-minegen: generates one world's mine headless and prints it.
//   lodestar-minegen --world 0..5 --start left|middle|right --seed N [--format text|png] [--out FILE]
//                    [--load LEVELFILE] [--save LEVELFILE]
// The mine goes to standard output (or FILE) in the mine text format, or as a PNG picture drawn with the
// game's art at 8 pixels a cell (png needs --out). --load builds the mine from a level file's saved map
// as the loading scene does (a file without a map gets a new mine); the world then only picks the brush
// set, and --world, --start and --seed may be left out. --save writes the mine's map and fog into a
// level file, keeping the file's other values. Exit status: 0 done, 1 a file could not be written,
// 2 bad arguments or a level file that cannot be read.

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/MineTextFormat.h"
#include "mine/TileMapSerializer.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/render/Png.h"
#include "platform/render/TileLayerPicture.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/WorldPalette.h"
#include "scenes/LoadingScene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace lodestar;

namespace {

int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "lodestar-minegen: %s\n", problem.c_str());
    std::fputs("usage: lodestar-minegen --world 0..5 --start left|middle|right --seed N [--format text|png] [--out FILE]\n"
               "                        [--load LEVELFILE] [--save LEVELFILE]\n",
               stderr);
    return 2;
}

// The serializer reads and writes the game's own level file names in the data folder; the tool works
// in a scratch folder of its own and copies level files in and out, so no real save is touched.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestar-minegen-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        Paths::SetDataDir(path_);
    }
    ~ScratchDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Copies through a temporary file beside the target, so a failed copy leaves the target as it was.
bool CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    const std::filesystem::path part = to.string() + ".part";
    if (!std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing, ec)) return false;
    std::filesystem::rename(part, to, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

std::optional<MineGenStartArea> ParseStart(const std::string& text) {
    if (text == "left") return MineGenStartArea::LEFT;
    if (text == "middle") return MineGenStartArea::MIDDLE;
    if (text == "right") return MineGenStartArea::RIGHT;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> world;
    std::optional<MineGenStartArea> start;
    std::optional<uint32_t> seed;
    std::string out;
    std::string load;
    std::string save;
    bool png = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--world") {
            world = NumberText::Read<int>(value);
            if (!world || *world < 0 || *world > 5) return Usage("--world takes 0 to 5");
        } else if (option == "--start") {
            start = ParseStart(value);
            if (!start) return Usage("--start takes left, middle or right");
        } else if (option == "--seed") {
            seed = NumberText::Read<uint32_t>(value);
            if (!seed) return Usage("--seed takes a number from 0 to 4294967295");
        } else if (option == "--format") {
            if (value != "text" && value != "png") return Usage("--format takes text or png");
            png = value == "png";
        } else if (option == "--out") {
            out = value;
        } else if (option == "--load") {
            load = value;
        } else if (option == "--save") {
            save = value;
        } else {
            return Usage("unknown option " + option);
        }
    }
    if (load.empty() && (!world || !start || !seed)) return Usage("--world, --start and --seed are required");
    if (!load.empty() && !std::filesystem::is_regular_file(load)) return Usage("--load: cannot read " + load);
    if (!world) world = 0;
    if (!seed) seed = 0;
    if (png && out.empty()) return Usage("--format png needs --out FILE");

    // Missing attached-object prefabs and the like are the game's business, not this tool's.
    Log::SetEchoLevel(LogLevel::Error);
    ScratchDataFolder data;
    if (!data.ok()) {
        std::fputs("lodestar-minegen: cannot make a scratch folder\n", stderr);
        return 1;
    }
    RegisterSaveTypes();
    constexpr int kSlot = 1;
    const std::string levelFile = fmt::format("SG{}L{}.dat", kSlot, *world);
    if (!load.empty() && !CopyOver(load, data.File(levelFile))) return Usage("--load: cannot read " + load);

    Random::InitState(*seed);
    Engine engine;
    LoadingSceneMine mine;
    {
        BuildScope build;
        LevelManager* level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        level->currentLevel = static_cast<Level_Enum>(*world);
        level->saveSlot = kSlot;
        mine = LoadingScene::BuildMine();
    }
    MineGenerator* generator = mine.mineGenerator;
    // The start area is chosen after wake-up's own draw, so the rest of the mine follows the seed alone.
    if (start) generator->startLocation = static_cast<int>(*start);
    // The loading scene's road: the generator's start loads the level file when there is one (a file
    // without a map gets a new mine), else generates.
    for (int frame = 0; frame < 600 && !mine.mineManager->MapLoaded; ++frame) engine.Step();
    if (!mine.mineManager->MapLoaded) {
        std::fputs("lodestar-minegen: the mine was not built\n", stderr);
        return 1;
    }
    // The artefact list is not part of the map; the game rebuilds it from the tiles when it has none.
    if (!load.empty()) mine.mineManager->artifactLocationList = generator->FindArtifactsForBadSaveFile();
    if (!save.empty()) {
        // Saving into the target keeps its other values, as a save into an existing level file does.
        std::error_code ec;
        std::filesystem::remove(data.File(levelFile), ec);
        const bool saved = (!std::filesystem::exists(save) || CopyOver(save, data.File(levelFile))) &&
                           mine.tileMapSerializer->SaveTileSystems(kSlot, *world) &&
                           CopyOver(data.File(levelFile), save);
        if (!saved) {
            std::fprintf(stderr, "lodestar-minegen: cannot write %s\n", save.c_str());
            return 1;
        }
    }
    if (png) {
        const std::string& worldName = ArtLibrary::Worlds().at(static_cast<size_t>(*world));
        Bitmap picture = TileLayerPicture::Paint({generator->backgroundTS.get(), generator->mineTS.get(),
                                                  generator->supportTS.get(), generator->bridgeTS.get()},
                                                 8, WorldPalette::For(worldName).skyTop);
        return WritePng(out, picture) ? 0 : 1;
    }
    const std::string text = MineTextFormat::Write(*generator, *world, *seed);

    if (out.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "lodestar-minegen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
