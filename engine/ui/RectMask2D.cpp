/*
 * Registers the mask as a component type without content fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

DEFINE_COMPONENT(RectMask2D) {}

}  // namespace engine
