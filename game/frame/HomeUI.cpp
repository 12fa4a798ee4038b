/*
 * Registers HomeUI as a component type without any data fields.
 */
#include "game/frame/HomeUI.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(HomeUI) {}
