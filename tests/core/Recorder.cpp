/*
 * Registers Recorder's tag and Ping by name and holds the log all instances share.
 */
#include "Recorder.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(Recorder) {
    t.Field("tagName", &Recorder::tagName);
    t.Method("Ping", &Recorder::Ping);
}

std::vector<std::string>& Recorder::Log() {
    static std::vector<std::string> log;
    return log;
}
