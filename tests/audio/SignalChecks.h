#pragma once
// Measurements of rendered samples that stand in for listening.
#include <vector>

float Peak(const std::vector<float>& samples);

// How the end of a loop meets its start, against the same measure just beside the seam. A click
// is a step (or a sudden bend) at the seam far larger than anything around it.
struct Seam {
    float step = 0;        // |first - last|
    float nearbyStep = 0;  // the largest step between neighbours near the seam
    float bend = 0;        // the largest change of slope across the seam
    float nearbyBend = 0;  // the largest change of slope near the seam

    bool clean() const;
};
Seam MeasureSeam(const std::vector<float>& loop);
