#include "engine/render/ArtDensity.h"

#include <sstream>

namespace engine {

float ArtDensity::For(int width, int height) {
    // Whole numbers: a play area exactly at the limit stays at the reference set.
    const bool wider = width * 100 > kReferenceWidth * kFinerAbovePercent;
    const bool taller = height * 100 > kReferenceHeight * kFinerAbovePercent;
    return wider || taller ? kFiner : 1;
}

std::string ArtDensity::Folder(float density) {
    if (density == 1) return "sprites";
    std::ostringstream name;
    name << "sprites@" << density << "x";
    return name.str();
}

}  // namespace engine
