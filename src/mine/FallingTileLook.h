#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderable.h"
#include "platform/tilemap/TileIndex.h"

namespace lodestar {

class TileSystem;

// Draws a tile that is on the move where its object is: the tile's entry in its layer goes from cell
// to cell, the object glides, so while the tile is lifted the layer leaves its cell blank and this
// draws the tile's look instead. While the object's shake plays the look trembles on the spot.
class FallingTileLook : public Renderable {
public:
    // Sideways reach of the shake, world units.
    float shakeAmplitude = 0.06f;
    // Trembles per second.
    float shakeRate = 18.0f;

    // The tile at the cell of the layer is drawn here from now on; offset is where the tile's centre
    // lies from the object (the object's pivot need not be the tile's centre).
    void Lift(TileSystem& layer, TileIndex cell, const Vector3& offset);
    // The tile's entry moved to another cell (its hidden look moves with the record).
    void Follow(TileIndex cell) { cell_ = cell; }
    // The tile rests: the layer draws it again.
    void Settle();
    void StartShake() { shaking_ = true; shakeTime_ = 0.0f; }
    void StopShake() { shaking_ = false; }
    bool lifted() const { return lifted_; }
    bool shaking() const { return shaking_; }

    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    Ref<TileSystem> layer_;
    TileIndex cell_;
    Vector3 offset_;
    bool lifted_ = false;
    bool shaking_ = false;
    float shakeTime_ = 0.0f;
};

}  // namespace lodestar
