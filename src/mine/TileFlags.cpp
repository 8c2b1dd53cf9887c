/*
 * Rewrites the two strike bits, 8 and 9, and leaves the other flags as they are.
 */
#include "mine/TileFlags.h"

namespace lodestar {

namespace {
// For f = 0x300 and strikes = 2, clearing gives 0 and 2 << 8 puts in 0x200.
int WithStrikes(int f, int strikes) { return (f & ~(3 << 8)) | ((strikes & 3) << 8); }
}  // namespace

int TileFlags::DecrementStrikesToNextState(int f) {
    const int s = GetStrikesToNextState(f);
    return s > 0 ? WithStrikes(f, s - 1) : f;
}

int TileFlags::DecrementStrikesToNextState(int f, int n) {
    const int left = GetStrikesToNextState(f) - n;
    return left >= 0 ? WithStrikes(f, left) : f;
}

}  // namespace lodestar
