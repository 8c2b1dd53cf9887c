#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>

namespace lodestar {

class BoxCollider;

// Sits on the attached object of an elevator shaft's top piece: its trigger volume spans the shaft one
// column to each side and one cell beyond each end. Only the shaft count and the volume are here so
// far; the car it holds and the contact that calls the car come with the elevator.
class ElevatorPlatformHolder : public Component {
public:
    Ref<BoxCollider> bc;
    // Its world position, taken at start.
    Vector3 localPos;
    // The top piece's cell.
    TileIndex startIdx;
    // Elevator pieces from the top piece down.
    int32_t elevatorTileCount = 0;
    bool startingPlatformSetting = false;

    void Start() override;
    // Recounts the shaft and fits the trigger volume to it.
    void ResizeElevatorRange();
};

}  // namespace lodestar
