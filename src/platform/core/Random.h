#pragma once

#include <cstdint>

namespace lodestar {

// The game's one global generator: xorshift128, seeded from the clock at start-up.
class Random {
public:
    static void InitState(uint32_t seed);
    // [a, b); a when b <= a.
    static int Range(int a, int b);
    // [a, b], both ends included.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();

    struct State {
        uint32_t x, y, z, w;
    };
    static State state();
    static void setState(const State& s);

private:
    static uint32_t Next();
};

}  // namespace lodestar
