#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lodestar {

// The three kinds of save file: device-wide, one per slot, one per slot and world.
enum class SaveFileKind { Global, Slot, Level };

// The slot (1 to 3) and world (its Level_Enum number) that slot and level keys are read and written in.
struct SaveAddress {
    int32_t slot = 0;
    int32_t level = 0;

    // LevelManager's slot and world at the moment of the call.
    static SaveAddress Current();
    // The same, for reading the world's saved state: none in the tutorial or a challenge level, which
    // borrow a world's files but must not read them, and none (quietly) without a LevelManager, as in
    // the tools.
    static std::optional<SaveAddress> PlayedWorld();

    // "global.dat", "SG" + slot + ".dat" or "SG" + slot + "L" + level + ".dat".
    std::string FileName(SaveFileKind file) const;
    // The whole file: whether it exists, and removing it (the slot erase, a world's new mine).
    bool FileExists(SaveFileKind file) const;
    bool DeleteFile(SaveFileKind file) const;
};

}  // namespace lodestar
