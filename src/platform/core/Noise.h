#pragma once

namespace lodestar {

// Smooth 2D gradient noise, about 0..1 (it may stray slightly outside), 0.5-ish at integer points.
class Noise {
public:
    static float Perlin(float x, float y);
};

}  // namespace lodestar
