#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component; it waits game seconds,
// real seconds or one frame with co_await, and is stopped through its handle.
#include "engine/core/Coroutine.h"
#include <memory>

namespace engine {

class Component;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame };

struct RoutineState {
    coro::coroutine_handle<> handle;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;       // game or real time, by wait kind
    long resumeFrame = 0;    // for NextFrame
    bool running = false;
    bool done = false;
    bool stopRequested = false;

    // Ends the routine; safe from inside itself (it then ends at its next wait).
    void Stop();
    void Finish();
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept {
            if (state) state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    coro::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Routine(coro::coroutine_handle<promise_type> h) : h_(h) {}
    coro::coroutine_handle<promise_type> h_;
};

// A started routine; empty when default-constructed. Copies refer to the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    void Stop() {
        if (state_) state_->Stop();
    }
    explicit operator bool() const { return IsRunning(); }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await WaitForSeconds(0.5f): half a second of game time (stands still at time scale 0).
inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitKind::GameSeconds, s}; }
// co_await WaitForSecondsRealtime(1): one second of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {WaitKind::RealSeconds, s}; }
// co_await NextFrame(): resumes in the next frame's routine phase.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }

}  // namespace engine
