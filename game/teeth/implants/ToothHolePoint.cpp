/*
 * Registers the socket index, which CeramicTooth compares with its own _toothIndex.
 */
#include "game/teeth/implants/ToothHolePoint.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(ToothHolePoint) { t.Field("_pointIndex", &ToothHolePoint::_pointIndex); }
