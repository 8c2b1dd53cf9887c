/*
 * Works out which texels a revealer can see past raised ground. Casts against the scene's
 * colliders fill a grid of heights from 0 to 255, so that sampling has to come first. A sight
 * reveal then boxes in the revealer's outer range, tests the box texel by texel and walks a line
 * over the heights to each candidate. Lit texels go straight into the current image, or into a
 * cache on the revealer that later updates replay.
 */
#include "mine/FOWSystem.h"

#include "platform/core/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

#include <cmath>

namespace lodestar {

void FOWSystem::CreateGrid() {
    const float top = mOrigin.z + mSize.z;
    const bool sphere = raycastRadius > 0.0f;
    for (int y = 0; y < textureSize_y; ++y)
        for (int x = 0; x < textureSize_x; ++x) {
            int height = 0;
            // A mask of nothing sees nothing: skip the casts.
            if (raycastMask != LayerMask::Nothing) {
                Vector3 from(mOrigin.x + x, mOrigin.y + y, top);
                RaycastHit hit;
                bool found = sphere ? Physics::SphereCast(from, raycastRadius, Vector3::down(), hit, mSize.z, raycastMask)
                                    : Physics::Raycast(from, Vector3::down(), hit, mSize.z, raycastMask);
                if (found) height = WorldToGridHeight(top - hit.distance - (sphere ? raycastRadius : 0.0f));
            }
            Height(x, y) = height;
        }
}

int FOWSystem::WorldToGridHeight(float height) const {
    if (!(mSize.z > 0.0f)) return 0;
    // Heights from 0 to mSize.z spread over 0 to 255 and anything beyond is clamped: with mSize.z
    // at 10, a height of 2.5 gives 63.75, stored as 64.
    return Mathf::Clamp(Mathf::RoundToInt(height / mSize.z * 255.0f), 0, 255);
}

FOWSystem::SightSquare FOWSystem::SquareOf(const Revealer& r, float worldToTex, bool clampCorners) const {
    const float w = worldToTex;
    Vector3 p = r.pos - mOrigin;
    auto clampX = [&](int v) { return Mathf::Clamp(v, 0, textureSize_x - 1); };
    auto clampY = [&](int v) { return Mathf::Clamp(v, 0, textureSize_y - 1); };
    SightSquare sq{};
    sq.x0 = Mathf::RoundToInt((p.x - r.outer) * w);
    sq.y0 = Mathf::RoundToInt((p.y - r.outer) * w);
    sq.x1 = Mathf::RoundToInt((p.x + r.outer) * w);
    sq.y1 = Mathf::RoundToInt((p.y + r.outer) * w);
    // The direct reveal loops over the corners as they are, so they must lie in the grid. A cache
    // keeps the true corners, which may be negative, as its offsets count from them.
    if (clampCorners) {
        sq.x0 = clampX(sq.x0);
        sq.x1 = clampX(sq.x1);
        sq.y0 = clampY(sq.y0);
        sq.y1 = clampY(sq.y1);
    }
    sq.cx = clampX(Mathf::RoundToInt(p.x * w));
    sq.cy = clampY(Mathf::RoundToInt(p.y * w));
    sq.minR2 = Mathf::RoundToInt(r.inner * r.inner * w * w);
    sq.maxR2 = Mathf::RoundToInt(r.outer * r.outer * w * w);
    sq.sightHeight = WorldToGridHeight(r.pos.y);
    float span = heightRange.y - heightRange.x;
    // The margin becomes a tolerance on the 0 to 255 scale: 0.4 over a span of 10 gives 10.2, so
    // 10. A zero span takes the full 255 instead of dividing by zero.
    sq.variance = span != 0.0f ? Mathf::RoundToInt(Mathf::Clamp01(margin / span) * 255.0f) : 255;
    return sq;
}

bool FOWSystem::Lights(const Revealer& r, const SightSquare& sq, int x, int y) const {
    int dx = x - sq.cx, dy = y - sq.cy;
    int d2 = dx * dx + dy * dy;
    // Its own texel and everything nearer than the inner range, whatever the heights.
    if (d2 < sq.minR2 || d2 == 0) return true;
    if (d2 >= sq.maxR2) return false;
    float length = std::sqrt(static_cast<float>(d2));
    // The walk starts on the inner circle, so heights inside it are skipped: inner 2 and an offset
    // of (6, 8), length 10, start it at offset (1, 2).
    int sx = Mathf::RoundToInt(dx / length * r.inner) + sq.cx;
    int sy = Mathf::RoundToInt(dy / length * r.inner) + sq.cy;
    if (sx < 0 || sx >= textureSize_x || sy < 0 || sy >= textureSize_y) return false;
    return IsVisible(sx, sy, x, y, length, sq.sightHeight, sq.variance);
}

void FOWSystem::RevealUsingLOS(Revealer& r, float worldToTex) {
    SightSquare sq = SquareOf(r, worldToTex, true);
    for (int y = sq.y0; y < sq.y1; ++y)
        for (int x = sq.x0; x < sq.x1; ++x)
            if (Lights(r, sq, x, y)) SetRevealed(x, y);
}

void FOWSystem::RevealIntoCache(Revealer& r, float worldToTex) {
    SightSquare sq = SquareOf(r, worldToTex, false);
    // A negative outer range would turn the corners round; the floor at zero keeps the size from
    // wrapping to a huge unsigned value.
    int width = std::max(sq.x1 - sq.x0, 0), height = std::max(sq.y1 - sq.y0, 0);
    std::vector<uint8_t> cache(static_cast<size_t>(width) * height, 0);
    for (int y = std::max(sq.y0, 0); y < std::min(sq.y1, textureSize_y); ++y)
        for (int x = std::max(sq.x0, 0); x < std::min(sq.x1, textureSize_x); ++x)
            if (Lights(r, sq, x, y)) cache[static_cast<size_t>(y - sq.y0) * width + (x - sq.x0)] = 1;
    r.cachedBuffer = std::move(cache);
    r.cachedSize = width;
    r.cachedHeight = height;
    r.cachedX = sq.x0;
    r.cachedY = sq.y0;
}

void FOWSystem::RevealUsingCache(Revealer& r, float worldToTex) {
    // An existing cache is replayed unchanged even after the revealer moves or the heights change;
    // only resetting cachedBuffer brings a new computation.
    if (!r.cachedBuffer) RevealIntoCache(r, worldToTex);
    const std::vector<uint8_t>& cache = *r.cachedBuffer;
    for (int j = 0; j < r.cachedHeight; ++j) {
        int y = r.cachedY + j;
        if (y < 0 || y >= textureSize_y) continue;
        for (int i = 0; i < r.cachedSize; ++i) {
            int x = r.cachedX + i;
            if (x >= 0 && x < textureSize_x && cache[static_cast<size_t>(j) * r.cachedSize + i]) SetRevealed(x, y);
        }
    }
}

bool FOWSystem::IsVisible(int sx, int sy, int fx, int fy, float outer, int sightHeight, int variance) const {
    int dx = Mathf::Abs(fx - sx), dy = Mathf::Abs(fy - sy);
    int ax = sx < fx ? 1 : -1, ay = sy < fy ? 1 : -1;
    int e = dx - dy;
    const float target = static_cast<float>(Height(fx, fy));
    while (true) {
        if (sx == fx && sy == fy) return true;
        float distance = std::sqrt(static_cast<float>((fx - sx) * (fx - sx) + (fy - sy) * (fy - sy)));
        float t = outer > 0.0f ? distance / outer : 1.0f;
        float expected = Mathf::Lerp(target, static_cast<float>(sightHeight), t);
        // The allowed height slides from the sight height towards the target's own as the walk
        // closes in. Halfway between sight height 100 and target 0 with variance 10, the limit is
        // 60, so 61 blocks.
        if (Height(sx, sy) > expected + variance) return false;
        // Both tests need the error from before either step, so one pass can move diagonally: from
        // (0, 0) to (2, 1) the walk visits (1, 0), then (2, 1).
        int e2 = 2 * e;
        if (e2 > -dy) {
            e -= dy;
            sx += ax;
        }
        if (e2 < dx) {
            e += dx;
            sy += ay;
        }
    }
}

}  // namespace lodestar
