#pragma once

namespace lodestar {

class ArtLibrary;

// The front end's pictures: the title star ("menu/logo"), open space ("menu/space", 320 x 180), the five language flags
// ("flag/english", "flag/german", "flag/italian", "flag/spanish", "flag/french", 24 x 16), a
// planet per world for the level select and the level's sky ("planet/<world>", 64 x 64), the lock
// and the cleared-world pennant ("hud/lock", "hud/pennant") and a backpack per miner skin for the
// menu's miner ("menu/backpack/<skin>", the miner's frame size and pivot, drawn behind him).
class MenuArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
