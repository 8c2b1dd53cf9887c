#pragma once

namespace lodestar {

class ArtLibrary;

// The things the player places or finds standing in the mine: ladder, support, bridge, elevator
// shaft and car, the stations, store, rocket, respawn pad, teleporter, dynamite, prospector bot and
// the backpack a dead miner drops.
class ItemArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
