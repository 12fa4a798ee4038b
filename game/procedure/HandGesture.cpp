#include "game/procedure/HandGesture.h"

using engine::Vec3;

namespace {
// The scalpel's cut runs this far above and below its target.
constexpr float kKnifeReach = 0.5f;
}  // namespace

std::vector<Vec3> HandGesture::Waypoints() const {
    if (motion == Motion::KnifeStrokes) return {to + Vec3{0, kKnifeReach, 0}, to - Vec3{0, kKnifeReach, 0}};
    return {to};
}
