/*
 * Registers AutoPass as a component type without any data fields.
 */
#include "game/frame/AutoPass.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(AutoPass) {}
