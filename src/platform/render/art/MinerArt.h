#pragma once

#include "platform/render/Bitmap.h"

#include <string>

namespace lodestar {

class ArtLibrary;

// The miner with the pickaxe in the seven skins (default, robot, pirate, ninja, zombie, alien,
// defaultfemale): frames idle0-1, walk0-3, climb0-1 and swing0-2, facing right, 24 x 20 pixels with
// the pivot between the feet. The body is 16 pixels (one unit) tall.
class MinerArt {
public:
    static void Paint(ArtLibrary& art);
    static Bitmap Frame(const std::string& skin, const std::string& frame);
};

}  // namespace lodestar
