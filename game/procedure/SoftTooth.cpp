/*
 * Registers the soft tooth for content with ToothController's fields, adding none.
 */
#include "game/procedure/SoftTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(SoftTooth) { t.Inherit<ToothController>(); }
