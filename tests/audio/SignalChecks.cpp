/*
 * Measures a rendered signal in plain sample arithmetic: its largest magnitude, and how its end
 * joins its start compared with the samples around the join.
 */
#include "tests/audio/SignalChecks.h"

#include <algorithm>
#include <cmath>

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

bool Seam::clean() const {
    // The allowance above the neighbours covers what a seamless signal does by chance.
    constexpr float kTolerance = 1e-4f;
    return step <= 1.5f * nearbyStep + kTolerance && bend <= 1.5f * nearbyBend + kTolerance;
}

Seam MeasureSeam(const std::vector<float>& loop) {
    constexpr long kNearby = 400;
    const long n = static_cast<long>(loop.size());
    // Wraps any index onto the loop, negative ones too: with n = 1000, -1 becomes 999, so step(-1)
    // compares the last sample with the first. The loop must not be empty, as n is the divisor.
    auto at = [&](long i) { return loop[static_cast<size_t>(((i % n) + n) % n)]; };
    auto step = [&](long i) { return std::abs(at(i + 1) - at(i)); };
    auto bend = [&](long i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
    Seam seam;
    seam.step = step(-1);
    // Two bends reach across the seam: the one centred on the last sample and the one centred on
    // the first.
    seam.bend = std::max(bend(-1), bend(0));
    // Stays off the seam on both sides as long as the loop is longer than kNearby samples; a
    // shorter one would wrap round and count the seam as its own neighbour.
    for (long i = 2; i < kNearby; ++i) {
        seam.nearbyStep = std::max({seam.nearbyStep, step(i), step(-1 - i)});
        seam.nearbyBend = std::max({seam.nearbyBend, bend(i), bend(-1 - i)});
    }
    return seam;
}
