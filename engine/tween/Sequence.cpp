/*
 * Passes each building call on to the SequenceCore behind the handle and returns the handle for
 * chaining; on an empty, finished or killed handle the call changes nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// The unchecked cast relies on NewSequence, which wraps a SequenceCore in every non-empty
// Sequence; a null from Live() stays null.
detail::SequenceCore* AsSequence(detail::TweenCore* core) { return static_cast<detail::SequenceCore*>(core); }
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(Live())) s->Append(tween.core());
    return *this;
}

// Intervals and callbacks do not move the join point: after a 1 s Append and AppendInterval(2),
// Join still starts at 0.
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(Live())) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = AsSequence(Live())) s->Insert(atTime, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(Live())) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(Live())) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = AsSequence(Live())) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence& Sequence::SetTarget(Object* target) {
    if (auto* c = Live()) c->SetTarget(target);
    return *this;
}

}  // namespace engine
