// lodestar-minegen: generates one world's mine headless and prints it.
//   lodestar-minegen --world 0..5 --seed N [--start left|middle|right] [--format text|png] [--out FILE]
//                    [--load LEVELFILE] [--actions FILE] [--save LEVELFILE]
// The mine goes to standard output (or FILE) in the mine text format, or as a PNG picture drawn with the
// game's art at 8 pixels a cell (png needs --out). Without --start the generator draws the start area
// from the seed. --load builds the mine from a level file's saved map as the loading scene does (a file
// without a map gets a new mine); the world then only picks the brush set, and --world, --start and
// --seed may be left out. --actions applies mine actions (see MineActions.h) once the mine exists and
// adds the sections "actions" and "pickups" to the text. --save writes the mine's map and fog into a
// level file after the actions, keeping the file's other values. Exit status: 0 done, 1 the game data is
// missing or a file could not be written, 2 bad arguments, a bad actions line or a level file that
// cannot be read.

#include "game/GameData.h"
#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/MineTextFormat.h"
#include "mine/TileMapSerializer.h"
#include "platform/core/TextFile.h"
#include "platform/core/BuildScope.h"
#include "platform/core/CommandOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/render/Png.h"
#include "platform/render/TileLayerPicture.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/WorldPalette.h"
#include "scenes/LoadingScene.h"

#include "MineActions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace lodestar;

namespace {

constexpr const char* kUsage =
    "usage: lodestar-minegen --world 0..5 --seed N [--start left|middle|right] [--format text|png] [--out FILE]\n"
    "                        [--load LEVELFILE] [--actions FILE] [--save LEVELFILE]\n"
    "  --world W       0 Meteor, 1 Moon, 2 Star, 3 Ice, 4 Cheese, 5 Mars\n"
    "  --seed N        the random seed, 0 to 4294967295; the same seed makes the same mine\n"
    "  --start S       where the start area lies: left, middle or right (drawn from the seed if left out)\n"
    "  --format F      text (the mine text format, the default) or png (8 pixels a cell, needs --out)\n"
    "  --out FILE      write to FILE instead of standard output\n"
    "  --load FILE     build the mine from a level file's saved map; --world then only picks the brushes,\n"
    "                  and --world, --start and --seed may be left out\n"
    "  --actions FILE  apply mine actions, one a line, once the mine exists, and print what each did\n"
    "                  and the loose ore pickups after the mine:\n"
    "                    strike ROW COL [STRENGTH]  one pickaxe strike from above (strength 1, plain pickaxe)\n"
    "                    break ROW COL              break the tile at once\n"
    "                    place ITEM ROW COL         ITEM: Ladder, Support, Bridge, Elevator, O2Station,\n"
    "                                               FuelStation or Store\n"
    "                    saw ROW COL                take a ladder, shaft, bridge or support back\n"
    "                    dynamite ROW COL           a charge held at the cell, left to blow (5 s)\n"
    "                    wait SECONDS               let game time pass (0 to 600): pickups settle,\n"
    "                                               dug-out stones fall and land\n"
    "                  ROW and COL number the cells as the text output does; '#' starts a comment line\n"
    "  --save FILE     write the mine's map and fog into a level file after the actions, keeping its\n"
    "                  other values\n"
    "  --help, -h      show this text\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "lodestar-minegen: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

std::optional<MineGenStartArea> ParseStart(const std::string& text) {
    if (text == "left") return MineGenStartArea::LEFT;
    if (text == "middle") return MineGenStartArea::MIDDLE;
    if (text == "right") return MineGenStartArea::RIGHT;
    return std::nullopt;
}

// Copies through a temporary file beside the target, so a failed copy leaves the target as it was.
bool CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    const std::filesystem::path part = to.string() + ".part";
    if (!std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing, ec)) return false;
    std::filesystem::rename(part, to, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> world;
    std::optional<MineGenStartArea> start;
    std::optional<uint32_t> seed;
    std::string out;
    std::string load;
    std::string save;
    std::string actionsFile;
    bool png = false;
    CommandOptions options(argc, argv);
    while (options.Next()) {
        if (options.Is("--world")) {
            if (std::optional<std::string> value = options.Value()) {
                world = NumberText::Read<int>(*value);
                if (!world || *world < 0 || *world > 5) options.Fail("--world takes 0 to 5");
            }
        } else if (options.Is("--start")) {
            if (std::optional<std::string> value = options.Value()) {
                start = ParseStart(*value);
                if (!start) options.Fail("--start takes left, middle or right");
            }
        } else if (options.Is("--seed")) {
            if (std::optional<std::string> value = options.Value()) {
                seed = NumberText::Read<uint32_t>(*value);
                if (!seed) options.Fail("--seed takes a number from 0 to 4294967295");
            }
        } else if (options.Is("--format")) {
            if (std::optional<std::string> value = options.Value()) {
                if (*value != "text" && *value != "png") options.Fail("--format takes text or png");
                png = *value == "png";
            }
        } else if (options.Is("--out")) {
            out = options.Value().value_or("");
        } else if (options.Is("--load")) {
            load = options.Value().value_or("");
        } else if (options.Is("--actions")) {
            actionsFile = options.Value().value_or("");
        } else if (options.Is("--save")) {
            save = options.Value().value_or("");
        } else {
            options.Unknown();
        }
    }
    if (options.helpWanted()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.failed()) return Usage(options.error());
    if (load.empty() && (!world || !seed)) return Usage("--world and --seed are required");
    if (!load.empty() && !std::filesystem::is_regular_file(load)) return Usage("--load: cannot read " + load);
    if (!world) world = 0;
    if (!seed) seed = 0;
    if (png && out.empty()) return Usage("--format png needs --out FILE");
    std::vector<MineActions::Action> actions;
    if (!actionsFile.empty()) {
        const std::optional<std::string> text = TextFile::Read(actionsFile);
        if (!text) return Usage("--actions: cannot read " + actionsFile);
        std::string problem;
        std::optional<std::vector<MineActions::Action>> parsed = MineActions::Parse(*text, problem);
        if (!parsed) {
            std::fprintf(stderr, "lodestar-minegen: %s: %s\n", actionsFile.c_str(), problem.c_str());
            return 2;
        }
        actions = std::move(*parsed);
    }

    std::string error;
    if (!GameData::Check(error)) {
        std::fprintf(stderr, "lodestar-minegen: %s\n", error.c_str());
        return 1;
    }
    // The mine must not depend on the player's saves or settings, and the tool must not touch them.
    TemporaryFolder scratch("lodestar-minegen");
    if (scratch.path().empty()) {
        std::fputs("lodestar-minegen: cannot make a temporary folder\n", stderr);
        return 1;
    }
    Paths::SetDataDir(scratch.path());
    RegisterSaveTypes();
    // The serializer reads and writes the game's own level file names in the data folder, so level
    // files are copied in and out of the scratch folder.
    constexpr int kSlot = 1;
    const std::filesystem::path levelFile = scratch.path() / fmt::format("SG{}L{}.dat", kSlot, *world);
    if (!load.empty() && !CopyOver(load, levelFile)) return Usage("--load: cannot read " + load);

    // Missing attached-object prefabs and the like are the game's business, not this tool's.
    Log::SetEchoLevel(LogLevel::Error);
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
    std::vector<bool> answers;
    for (const MineActions::Action& action : actions) answers.push_back(MineActions::Apply(action, *mine.mineManager, engine));
    if (!save.empty()) {
        // Saving into the target keeps its other values, as a save into an existing level file does.
        std::error_code ec;
        std::filesystem::remove(levelFile, ec);
        const bool saved = (!std::filesystem::exists(save) || CopyOver(save, levelFile)) &&
                           mine.tileMapSerializer->SaveTileSystems(kSlot, *world) && CopyOver(levelFile, save);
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
    std::string text = MineTextFormat::Write(*generator, *world, *seed);
    if (!actionsFile.empty()) text += MineActions::Report(actions, answers, *mine.mineManager);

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
