/*
 * Logs each event before running its optional handler, so whatever the handler causes, such as a
 * "destroyed" line, lands in the log after the event itself.
 */
#include "Probe.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(Probe) {}

void Probe::OnTriggerEnter2D(engine::Collider2D* other) {
    log->push_back(gameObject().name + "+" + other->gameObject().name);
    if (onEnter) onEnter(*other);
}

void Probe::OnTriggerExit2D(engine::Collider2D* other) {
    log->push_back(gameObject().name + "-" + other->gameObject().name);
    if (onExit) onExit(*other);
}

void Probe::Update() {
    if (onUpdate) onUpdate();
}

void Probe::OnDestroy() { log->push_back(gameObject().name + " destroyed"); }
