/*
 * Passes a component's requests on to the World reached through its game object, while stopping a
 * routine and recording its wait happen here. A wait is stored in the routine's RoutineState when
 * it suspends. Stopping destroys the coroutine frame at once unless the routine is running.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    gameObject_->world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && IsAlive() && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return gameObject_->world().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() {
    // Moved out first, because destroying a frame runs destructors of its locals, and those could
    // change routines_ during the loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& r : list) r->Stop();
}

void Component::Invoke(std::string_view method, float seconds) {
    gameObject_->world().ScheduleInvoke(*this, method, seconds);
}

void Component::CancelInvoke() { gameObject_->world().CancelInvokes(*this, {}); }

void Component::CancelInvoke(std::string_view method) { gameObject_->world().CancelInvokes(*this, method); }

bool Component::IsInvoking(std::string_view method) const { return gameObject_->world().IsInvoking(*this, method); }

void RoutineState::Stop() {
    if (done) return;
    // A frame must not be destroyed while its own code is executing, so a running routine is only
    // flagged.
    if (running)
        stopRequested = true;
    else
        Finish();
}

void RoutineState::Finish() {
    done = true;
    if (handle) {
        // Cleared before destroy() so that a nested call finds no handle to destroy twice.
        auto h = handle;
        handle = nullptr;
        h.destroy();
    }
}

void detail::WaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = h.promise().state;
    const Time& t = World::Current().time();
    s->wait = kind;
    if (kind == WaitKind::GameSeconds)
        s->wakeAt = t.time + seconds;
    else if (kind == WaitKind::RealSeconds)
        s->wakeAt = t.unscaledTime + seconds;
    else
        s->resumeFrame = t.frameCount + 1;
}

}  // namespace engine
