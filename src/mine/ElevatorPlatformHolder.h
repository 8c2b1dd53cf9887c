#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>

namespace lodestar {

class BoxCollider;
class Collider;
class ElevatorPlatform;

// Sits on the attached object of an elevator shaft's top piece and holds the car: its trigger volume
// spans the shaft one column to each side and one cell beyond each end, and a character in it with
// nobody on the car calls the car to its row.
class ElevatorPlatformHolder : public Component {
public:
    Ref<BoxCollider> bc;
    // Its world position, taken at start.
    Vector3 localPos;
    // The top piece's cell.
    TileIndex startIdx;
    Ref<ElevatorPlatform> ep;
    // Elevator pieces from the top piece down.
    int32_t elevatorTileCount = 0;
    // The first contact places the car at once.
    bool startingPlatformSetting = false;

    void Start() override;
    // Recounts the shaft and fits the trigger volume and the car's range to it.
    void ResizeElevatorRange();
    void OnTriggerStay(Collider& other) override;
};

}  // namespace lodestar
