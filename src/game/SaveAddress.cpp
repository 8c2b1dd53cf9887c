/*
 * Turns a slot and a world into a save file's name, and tests or deletes that file through
 * SaveStore. An address is a copy of LevelManager's values, so one taken earlier does not follow a
 * later change of slot or world.
 */
#include "game/SaveAddress.h"

#include "game/LevelManager.h"
#include "platform/save/SaveStore.h"

namespace lodestar {

SaveAddress SaveAddress::Current() {
    // Without a LevelManager the lookup has warned already; slot 0 then names no real slot.
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return {};
    return {levels->saveSlot, static_cast<int32_t>(levels->currentLevel)};
}

std::optional<SaveAddress> SaveAddress::PlayedWorld() {
    LevelManager* levels = LevelManager::lm.get();
    // Reads lm directly, not through the Singleton lookup that Current uses, since that one warns
    // when there is no manager.
    if (levels == nullptr || levels->tutorialLevel || levels->challengeLevel) return std::nullopt;
    return SaveAddress{levels->saveSlot, static_cast<int32_t>(levels->currentLevel)};
}

std::string SaveAddress::FileName(SaveFileKind file) const {
    switch (file) {
        case SaveFileKind::Global: return "global.dat";
        case SaveFileKind::Slot: return "SG" + std::to_string(slot) + ".dat";
        // Slot 2 and level 3 give "SG2L3.dat".
        case SaveFileKind::Level: return "SG" + std::to_string(slot) + "L" + std::to_string(level) + ".dat";
    }
    // Reached only by a value outside the three kinds.
    return {};
}

bool SaveAddress::FileExists(SaveFileKind file) const { return SaveStore::Exists(FileName(file)); }

bool SaveAddress::DeleteFile(SaveFileKind file) const { return SaveStore::Delete(FileName(file)); }

}  // namespace lodestar
