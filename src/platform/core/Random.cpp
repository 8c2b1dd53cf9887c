/*
 * Draws numbers from one process-wide state, so each draw shifts what later callers get. Passing a
 * saved state() to setState replays the same sequence.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace lodestar {

namespace {
Random::State Seeded(uint32_t seed) {
    Random::State s;
    s.x = seed;
    // The added 1 keeps the state from being all zero, from which xorshift would return 0 forever:
    // seed 0 gives y = 1.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

Random::State& GlobalState() {
    static Random::State s =
        Seeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s;
}
}  // namespace

void Random::InitState(uint32_t seed) { GlobalState() = Seeded(seed); }

uint32_t Random::Next() {
    State& s = GlobalState();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since Range(-2000000000, 2000000000) spans 4000000000, which overflows int.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

// Keeps 23 bits, whose largest value is 8388607, so 1 can be reached exactly.
float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Random::State Random::state() { return GlobalState(); }
void Random::setState(const State& s) { GlobalState() = s; }

}  // namespace lodestar
