#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

#include <functional>

namespace lodestar {

// Keeps its object on the centre of the cell the player stands in, so whatever hangs under it marks
// that cell.
class TileIndexFollowPlayer : public Component {
public:
    // Where the player's cell is centred; set by the player hub. Until it is set the object stays put.
    static inline std::function<Vector3()> playerTileIndexWorldPosition;

    void Update() override;
};

}  // namespace lodestar
