#pragma once

#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

namespace lodestar {

class GameObject;

// What the two laser shots share.
//
// How a shot meets the mine: its trigger is a small circle that trails the shot's position along its
// flight by its own radius and kLead, so a contact with a tile cell only arises once the position has
// crossed into that cell. The mine cell closest to the position is then the cell that was touched: a
// normal shot breaks the first tile it meets, and a charged one breaks each tile of its way as it enters
// it. The shots' layer touches only the layer the mine's tiles are on (bridges and platforms share it).
class MiningLaserShot {
public:
    // How far the position runs ahead of the trigger's front edge.
    static constexpr float kLead = 0.05f;

    // Moves the shot's trigger behind its position, opposite to its velocity, and turns its look (the
    // child "Look", drawn along +x) along the flight.
    static void AimAlongFlight(GameObject& shot, const Vector3& velocity);
    // The mine cell closest to a world position; none without a mine.
    static bool ClosestMineCell(const Vector3& position, TileIndex& cell);
    // The mine tile's cell holds a tile.
    static bool MineTileAt(TileIndex cell);
    // The mine's laser hit from the particle spawner, half a unit nearer the camera than the position.
    static void HitEffect(const Vector3& position);
};

}  // namespace lodestar
