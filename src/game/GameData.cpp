/*
 * Tests the shipped data by loading it and collecting the errors the loaders log. The folder is
 * checked first, so a wrong path gives one message about the folder and no loader runs. The
 * tutorial mine is parsed here directly, and its failure is logged too, so that all problems end
 * up in the same list.
 */
#include "game/GameData.h"

#include "mine/MineTextFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/services/Localization.h"
#include "platform/tilemap/BrushCatalogue.h"

#include <cstdlib>
#include <filesystem>

namespace lodestar {

bool GameData::Check(std::string& error) {
    const std::filesystem::path folder = Paths::ResourceDir();
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        const char* chosen = std::getenv("LODESTAR_DATA");
        // An empty LODESTAR_DATA is treated like an unset one.
        error = chosen != nullptr && chosen[0] != '\0'
                    ? "LODESTAR_DATA names " + folder.string() + ", which is not a folder"
                    : "cannot find the game data: " + folder.string() +
                          " is not a folder (set LODESTAR_DATA to the folder that holds brushes.json)";
        return false;
    }

    // The loaders log what is wrong, naming the file; a table whose load logs an error did not load.
    LogCapture log;
    BrushCatalogue::Default();
    for (Language language : Localization::Languages()) Localization::Keys(language);
    const std::filesystem::path tutorial = folder / "tutorial_mine.txt";
    std::optional<std::string> text = TextFile::Read(tutorial);
    // This wording serves the case where no text was read, as the parser is then skipped.
    std::string problem = "cannot be read";
    if (!text || !MineTextFormat::Read(*text, problem))
        Log::Error("Tutorial mine " + tutorial.string() + ": " + problem);

    const std::vector<std::string> problems = log.Lines(LogLevel::Error);
    if (problems.empty()) return true;
    error = "missing or damaged game data: " + problems.front();
    // Three problems read as the first one followed by "(and 2 more)".
    if (problems.size() > 1) error += fmt::format(" (and {} more)", problems.size() - 1);
    return false;
}

}  // namespace lodestar
