/*
 * Passes the start and end of each trigger contact to the owning instrument's GetSensor, which
 * decides whether it counts; with no parent set, contacts are dropped.
 */
#include "game/procedure/InstrumentSensor.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/procedure/InstrumentsController.h"

DEFINE_COMPONENT(InstrumentSensor) { t.Field("_parent", &InstrumentSensor::_parent); }

void InstrumentSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (InstrumentsController* p = _parent.get()) p->GetSensor(&other->gameObject(), true);
}

void InstrumentSensor::OnTriggerExit2D(engine::Collider2D* other) {
    if (InstrumentsController* p = _parent.get()) p->GetSensor(&other->gameObject(), false);
}
