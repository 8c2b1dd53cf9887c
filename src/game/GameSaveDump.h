#pragma once

#include "platform/save/SaveDump.h"
#include "platform/save/SaveFile.h"

namespace lodestar {

// A save file as lodestar-save prints it, with the game's own records spelt out so a person can read
// a slot file: "stats" field by field by name, and the backpack lists as ore names. Every other record,
// and a game record that does not decode, prints as SaveDump has it.
class GameSaveDump {
public:
    static SaveDump::Result Describe(const SaveFile& file);
};

}  // namespace lodestar
