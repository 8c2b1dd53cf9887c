#pragma once

#include "platform/core/Color.h"
#include "platform/core/Color32.h"
#include "platform/render/Shader.h"

namespace lodestar {

// "Image Effects/Fog of War": darkens a camera's picture by a fog grid lying in the world plane z =
// "_FogDepth". Each texel of "_FogTex0" and "_FogTex1" (blended by "_Params".w) carries seen-now in red
// and explored in green; it multiplies the picture by "_Unexplored", by "_Explored" or by white (seen),
// graded in between. "_Params" maps world x and y to texture coordinates: u = x * p.z + p.x, v = y * p.z
// + p.y; the texel of (u, v) is centred there, so texel edges fall on cell edges. Texel rows run upward
// (row 0 is the bottom). "_InverseMVP" (clip to world) finds the texels in view; only those are drawn,
// as runs of filled rectangles of one colour (a turned camera draws them as one turned texture).
class FogOfWarShader {
public:
    static constexpr const char* kName = "Image Effects/Fog of War";
    // A channel counts fully from this level up: one lit texel keeps 255 / 9 after the two blur passes
    // of the fog, and a flashlight that small must still light its own cell.
    static constexpr float kFullLevel = 28.0f;

    static Shader Create();
    // The multiplier one texel puts on the picture.
    static Color32 TexelColor(Color32 texel0, Color32 texel1, float blend, Color unexplored, Color explored);
};

}  // namespace lodestar
