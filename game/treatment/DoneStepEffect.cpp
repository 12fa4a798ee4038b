/*
 * Schedules the star's own object for destruction 0.8 seconds after ShowEffect.
 */
#include "game/treatment/DoneStepEffect.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(DoneStepEffect) {}

void DoneStepEffect::ShowEffect() { gameObject().world().Destroy(&gameObject(), 0.8f); }
