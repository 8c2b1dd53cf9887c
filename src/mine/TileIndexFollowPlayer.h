#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Keeps its object on the centre of the cell the player stands in, so whatever hangs under it marks
// that cell.
class TileIndexFollowPlayer : public Component {
public:
    void Update() override;
};

}  // namespace lodestar
