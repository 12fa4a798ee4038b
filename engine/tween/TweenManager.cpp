#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

bool Active(const detail::TweenCore& t) { return !t.killed() && !t.inSequence; }

// The transform of a tween's target, when the target is a live game object or component.
const Transform* PlaceOf(const detail::TweenCore& t) {
    if (!t.target() || !t.TargetAlive()) return nullptr;
    if (const auto* component = dynamic_cast<const Component*>(t.target())) return &component->gameObject().transform();
    if (const auto* obj = dynamic_cast<const GameObject*>(t.target())) return &obj->transform();
    return nullptr;
}

// Leaving the manager: a placed tween lives on in its sequence, a dead one lets go of its callbacks.
bool Leaves(const std::shared_ptr<detail::TweenCore>& t) {
    if (t->inSequence) return true;
    if (!t->killed()) return false;
    t->ReleaseCallbacks();
    return true;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {}

// Handles may outlive the world; they must read as inactive then.
TweenManager::~TweenManager() {
    for (auto* list : {&running_, &starting_})
        for (auto& t : *list) {
            t->Kill(false);
            t->ReleaseCallbacks();
        }
}

Tween TweenManager::Start(std::shared_ptr<detail::TweenCore> tween) {
    starting_.push_back(tween);
    return Tween(std::move(tween));
}

Sequence TweenManager::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    starting_.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Step(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    for (auto& t : starting_)
        if (!Leaves(t)) running_.push_back(std::move(t));
    starting_.clear();

    const Time& time = world_.time();
    // By index and up to the count at the start: callbacks only add to starting_, and a killed
    // tween stays in place, flagged, until the sweep below.
    for (size_t i = 0, n = running_.size(); i < n; ++i) {
        detail::TweenCore& t = *running_[i];
        if (!Active(t)) continue;
        if (!t.TargetAlive()) {
            t.Kill(false);
            continue;
        }
        if (t.paused) continue;
        t.Advance(t.realTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(running_, Leaves);
}

template <class F>
int TweenManager::ForEachActive(F&& visit) {
    int count = 0;
    for (auto* list : {&running_, &starting_}) {
        // Copies of the pointers by index: a completion may add tweens and reallocate the list.
        for (size_t i = 0, n = list->size(); i < n; ++i) {
            std::shared_ptr<detail::TweenCore> t = (*list)[i];
            if (Active(*t) && visit(*t)) ++count;
        }
    }
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEachActive([&](detail::TweenCore& t) {
        if (t.target() != target) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillUnder(const Transform& root, bool complete) {
    return ForEachActive([&](detail::TweenCore& t) {
        const Transform* place = PlaceOf(t);
        if (!place || !place->IsChildOf(&root)) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachActive([&](detail::TweenCore& t) {
        t.Kill(complete);
        return true;
    });
}

void TweenManager::PauseAll() {
    ForEachActive([](detail::TweenCore& t) {
        t.paused = true;
        return true;
    });
}

void TweenManager::PlayAll() {
    ForEachActive([](detail::TweenCore& t) {
        t.paused = false;
        return true;
    });
}

size_t TweenManager::ActiveCount() const {
    auto active = [](const auto& t) { return Active(*t); };
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), active) +
                               std::count_if(starting_.begin(), starting_.end(), active));
}

}  // namespace engine
