/*
 * Scales raw 64-bit draws from one seeded generator into bounded integers and floats.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits before subtracting, because the distance between two ints can exceed what
    // an int holds.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform for any span.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = gen_();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return static_cast<float>(static_cast<double>(gen_() >> 11) / static_cast<double>((1ULL << 53) - 1)); }

}  // namespace engine
