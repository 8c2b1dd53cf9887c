#include "game/OldSaveMigration.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/save/SaveIdentifier.h"
#include "platform/save/SaveStore.h"
#include "platform/services/Settings.h"

#include <fmt/format.h>

namespace lodestar {

namespace fs = std::filesystem;

const std::vector<std::string>& OldSaveMigration::FileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"global.dat"};
        for (int slot = 1; slot <= 3; ++slot) {
            list.push_back(fmt::format("SG{}.dat", slot));
            for (int level = 0; level <= 5; ++level) list.push_back(fmt::format("SG{}L{}.dat", slot, level));
        }
        return list;
    }();
    return names;
}

std::optional<fs::path> OldSaveMigration::OldFolder() {
    const std::string setting = Settings::GetString("legacySaveFolder", "");
    if (setting.empty()) return std::nullopt;
    // Only a folder the player named is searched, and it must not read as a tagged identifier.
    fs::path folder(setting);
    if (!folder.is_absolute() || setting.find(SaveIdentifier::kTagSeparator) != std::string::npos) {
        Log::Error("Settings: legacySaveFolder \"" + setting +
                   "\" is not an absolute folder path; old saves are not moved");
        return std::nullopt;
    }
    return folder;
}

void OldSaveMigration::Run(const fs::path& oldFolder) {
    std::error_code ec;
    if (!fs::is_directory(oldFolder, ec)) {
        Log::Warning("Old save folder \"" + oldFolder.string() + "\" is not there; nothing to move");
        return;
    }
    if (fs::equivalent(oldFolder, Paths::DataDir(), ec)) return;
    for (const std::string& name : FileNames()) {
        const fs::path from = oldFolder / name;
        // Looked at without opening or following it: a pipe would block a read, a link could lead anywhere.
        const fs::file_status status = fs::symlink_status(from, ec);
        if (!fs::exists(status)) continue;
        if (!fs::is_regular_file(status)) {
            Log::Warning("Old save \"" + from.string() + "\" is not a regular file; it is left where it is");
            continue;
        }
        // The old global file always wins; a slot or level file only fills a gap.
        if (name != "global.dat" && SaveStore::Exists(name)) continue;
        if (SaveStore::Rename(from.string(), name))
            Log::Info("Moved old save \"" + from.string() + "\" into the save folder");
    }
}

}  // namespace lodestar
