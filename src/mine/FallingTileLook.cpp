/*
 * Draws a lifted tile at its object's position while the layer hides the tile in its cell. Lift
 * and Settle must pair up, since Settle gives the look back to the layer.
 */
#include "mine/FallingTileLook.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/TileSystem.h"

#include <cmath>

namespace lodestar {

void FallingTileLook::Lift(TileSystem& layer, TileIndex cell, const Vector3& offset) {
    layer_ = &layer;
    cell_ = cell;
    offset_ = offset;
    lifted_ = true;
    layer.SetLookHidden(cell.row, cell.column, true);
}

void FallingTileLook::Settle() {
    // Without a prior Lift nothing was hidden, so the layer is left alone.
    if (lifted_ && layer_) layer_->SetLookHidden(cell_.row, cell_.column, false);
    lifted_ = false;
    shaking_ = false;
}

void FallingTileLook::Update() {
    if (shaking_) shakeTime_ += Time::deltaTime();
}

void FallingTileLook::Draw(RenderContext& ctx) {
    if (!lifted_ || !layer_) return;
    const TileData* tile = layer_->GetTile(cell_);
    if (tile == nullptr || tile->brush == nullptr) return;
    Vector3 at = transform()->position() + offset_;
    // At 18 trembles per second one full swing takes about 0.056 s.
    if (shaking_) at.x += shakeAmplitude * std::sin(shakeTime_ * shakeRate * 6.2831853f);
    // Each rotation step is a quarter turn, so 3 gives -270 degrees.
    ctx.DrawSprite(ArtLibrary::Find(tile->brush->look), at, static_cast<float>(-90 * tile->rotation));
}

}  // namespace lodestar
