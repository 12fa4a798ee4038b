/*
 * Writes the handle's settings straight into the shared core, so all copies of the handle see
 * them; Live() gives null for an empty or ended tween, and the call then does nothing.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease, int flashes) {
    if (auto* c = Live()) {
        c->ease = ease;
        c->flashes = flashes;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live()) c->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* c = Live()) {
        // Any negative count becomes -1, endless; 0 is kept but plays one loop, since Span() and
        // LoopAt() treat it like 1.
        c->loops = count < 0 ? -1 : count;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (auto* c = Live()) c->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // The manager tests the target before this flag, so a paused tween still dies with its target.
    if (auto* c = Live()) c->paused = true;
}

void Tween::Play() {
    if (auto* c = Live()) c->paused = false;
}

void Tween::Kill(bool complete) {
    // Held while killing: the completion may drop the caller's last handle.
    if (auto keep = core_; keep && !keep->killed()) keep->Kill(complete);
}

}  // namespace engine
