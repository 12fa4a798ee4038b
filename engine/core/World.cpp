/*
 * Runs object lifetimes and the frame loop. The store objects_ owns the game objects, while roots_
 * and the child lists merely point at them. Activation changes meet in RefreshActivation, which
 * wakes, enables or disables components down the tree; enabling queues an unstarted component for
 * Start and gives those with a frame hook an update slot. Step then works through starts, updates,
 * routines, delayed calls and system phases. Destruction runs its hooks at once but parks the
 * memory until ReleaseDestroyed, so raw pointers on the call stack stay readable meanwhile.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World(uint64_t seed) : random_(seed) { g_current = this; }

World::~World() {
    // Tear down like a quit: every object gets its OnDisable/OnDestroy while the world still exists.
    auto roots = roots_;
    // Walks a copy because Destroy edits roots_. A root that a hook has already destroyed is still
    // allocated here, so Destroy can test it and return.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Destroy(*it);
    ReleaseDestroyed();
    // Systems go after the objects, so OnDestroy hooks can still use them.
    systems_.clear();
    for (auto& r : routines_) r->Finish();
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    assert(g_current);
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- objects -------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* obj = owned.get();
    obj->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // Every new object starts as a root, which gives SetParent a list entry to detach when a
    // parent was passed.
    roots_.push_back(obj);
    if (parent) {
        obj->transform().SetParent(parent, false);
    }
    return obj;
}

void World::AddRoot(GameObject& obj) {
    ++sceneVersion_;
    roots_.push_back(&obj);
}

void World::RemoveRoot(GameObject& obj) {
    // Searched from the back: teardown and scene loads remove the newest roots first.
    auto it = std::find(roots_.rbegin(), roots_.rend(), &obj);
    // The base of a reverse iterator lies one past its element, so stepping on once first yields
    // the element itself.
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

GameObject* World::FindRoot(std::string_view name) const {
    for (GameObject* r : roots_)
        if (r->name == name) return r;
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* t = &obj->transform();
    while (t->parent()) t = t->parent();
    // The flag goes on the topmost ancestor because DestroySceneObjects looks at roots alone.
    t->gameObject().persistent_ = true;
}

void World::DestroySceneObjects(const std::vector<GameObject*>& keep) {
    auto roots = roots_;
    for (GameObject* r : roots)
        if (!r->persistent_ && std::find(keep.begin(), keep.end(), r) == keep.end()) Destroy(r);
}

// ---- activation ----------------------------------------------------------------------------

void World::OnParentChanged(GameObject& obj) {
    ++sceneVersion_;
    Transform* p = obj.transform().parent();
    RefreshActivation(obj, p ? p->gameObject().activeInHierarchy() : true);
}

void World::OnActiveChanged(GameObject& obj) { OnParentChanged(obj); }

// Acts on the change between the old and new state, so refreshing an object whose state stays the
// same runs no hooks on it but still visits its children.
void World::RefreshActivation(GameObject& obj, bool parentActive) {
    if (!obj.IsAlive()) return;
    bool now = parentActive && obj.activeSelf_;
    bool was = obj.activeInHierarchy_;
    // Stored before any hook runs, since EnableIfReady reads it.
    obj.activeInHierarchy_ = now;
    if (now && !was) {
        // Copies: a hook may add components or children.
        std::vector<Component*> comps;
        for (auto& c : obj.components_) comps.push_back(c.get());
        // Each component gets Awake and then OnEnable before the next one is woken. The loop stops
        // if a hook has deactivated the object again.
        for (Component* c : comps) {
            if (!obj.activeInHierarchy_ || !c->IsAlive()) break;
            Wake(*c);
            EnableIfReady(*c);
        }
    } else if (!now && was) {
        std::vector<Component*> comps;
        for (auto& c : obj.components_) comps.push_back(c.get());
        for (Component* c : comps) {
            Disable(*c);
            StopRoutines(*c);
        }
    }
    auto children = obj.transform().children();
    // Passes the stored flag, not the local one, because a hook above may have changed it.
    for (Transform* child : children)
        if (child->gameObject().IsAlive()) RefreshActivation(child->gameObject(), obj.activeInHierarchy_);
}

void World::Wake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so a nested activation from inside Awake cannot run it twice.
    c.awoken_ = true;
    c.Awake();
}

void World::EnableIfReady(Component& c) {
    if (!c.IsAlive() || !c.enabled_ || c.onEnableCalled_ || !c.gameObject_->activeInHierarchy_) return;
    if (&c == &c.gameObject_->transform()) return;
    // Set before OnEnable, so a component that disables itself in that hook gets its matching
    // OnDisable.
    c.onEnableCalled_ = true;
    ++sceneVersion_;
    if (const ComponentType& type = c.componentType(); type.hasUpdate || type.hasLateUpdate) {
        c.updateSlot_ = static_cast<int>(behaviours_.size());
        behaviours_.push_back(&c);
    }
    // A component that has already started is not queued when enabled again.
    if (!c.started_) pendingStarts_.emplace_back(&c);
    c.OnEnable();
}

void World::Disable(Component& c) {
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    ++sceneVersion_;
    if (c.updateSlot_ >= 0) {
        // The slot is emptied, not erased: RunUpdates may be looping over the list, and other
        // components' slot numbers must stay right. Step closes the gaps later.
        behaviours_[static_cast<size_t>(c.updateSlot_)] = nullptr;
        ++behaviourGaps_;
        c.updateSlot_ = -1;
    }
    c.OnDisable();
}

void World::StopRoutines(Component& c) { c.StopAllCoroutines(); }

void World::OnComponentAttached(Component& c) {
    // On an inactive object nothing happens yet; RefreshActivation wakes the component once the
    // object becomes active.
    if (!c.gameObject_->activeInHierarchy_) return;
    Wake(c);
    EnableIfReady(c);
}

void World::OnComponentEnabledChanged(Component& c) {
    if (c.enabled_)
        EnableIfReady(c);
    else
        Disable(c);
}

// ---- destruction ---------------------------------------------------------------------------

void World::Destroy(GameObject* obj) {
    if (!obj || !obj->IsAlive() || obj->destroying_) return;
    DestroyTree(*obj, true);
}

void World::Destroy(GameObject* obj, float seconds) {
    if (!obj) return;
    // Due in game time, so the countdown stands still at time scale 0.
    delayedDestroys_.push_back({Ref<GameObject>(obj), time_.time + seconds});
}

// Only the top call detaches; descendants keep their links, since the whole tree goes together.
// Children are destroyed before their parent's own components.
void World::DestroyTree(GameObject& obj, bool detach) {
    // The whole tree is marked first, so a hook that destroys a part of it again is ignored.
    if (detach) MarkDestroying(obj);
    // Disable the whole tree first, so OnDisable still sees intact children, then destroy.
    if (obj.activeInHierarchy_) {
        // Clearing the object's own flag as well keeps a refresh set off by a hook from switching
        // it back on.
        obj.activeSelf_ = false;
        RefreshActivation(obj, false);
    }
    auto children = obj.transform().children();
    for (Transform* child : children)
        if (child->gameObject().IsAlive()) DestroyTree(child->gameObject(), false);
    std::vector<Component*> comps;
    for (auto& c : obj.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->IsAlive()) continue;
        StopRoutines(*c);
        if (c->awoken_) c->OnDestroy();
        // Marked after OnDestroy, so weak references to the component still resolve inside that
        // hook.
        c->MarkDead();
    }
    obj.MarkDead();
    if (detach) obj.transform().DetachFromParent();
    // Read this late because destroying the children, or a hook, may have moved this object within
    // the store.
    size_t i = obj.storeIndex_;
    assert(objects_[i].get() == &obj);
    // Swapping with the last entry avoids shifting the rest: destroying index 1 of five moves the
    // object at 4 to 1, and its stored index is updated to match.
    std::swap(objects_[i], objects_.back());
    objects_[i]->storeIndex_ = i;
    deadObjects_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void World::MarkDestroying(GameObject& obj) {
    obj.destroying_ = true;
    for (Transform* child : obj.transform().children()) MarkDestroying(child->gameObject());
}

void World::Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    if (c == &c->gameObject().transform()) {
        Destroy(&c->gameObject());
        return;
    }
    DestroyComponentNow(*c);
}

void World::DestroyComponentNow(Component& c) {
    Disable(c);
    StopRoutines(c);
    if (c.awoken_) c.OnDestroy();
    c.MarkDead();
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Moved aside instead of freed, so a component can destroy itself from one of its own
            // methods.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void World::ReleaseDestroyed() {
    // Children of a dead object are released with it; their memory is owned by the store, not the tree.
    deadComponents_.clear();
    deadObjects_.clear();
}

// ---- routines and delayed calls ------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // Takes the coroutine over, as the Routine's destructor would otherwise destroy it on return.
    auto h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = &owner;
    h.promise().state = state.get();
    if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
        // Like a routine started on an inactive object: it never runs.
        state->Finish();
        return RoutineHandle(state);
    }
    std::erase_if(owner.routines_, [](const auto& r) { return r->done; });
    owner.routines_.push_back(state);
    routines_.push_back(state);
    state->running = true;
    // The body runs up to its first wait inside this call, before the caller has the handle.
    h.resume();
    state->running = false;
    if (state->done || state->stopRequested) state->Finish();
    return RoutineHandle(state);
}

void World::ResumeRoutines() {
    // The count is fixed up front, so routines started during this pass are not looked at until
    // the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // Holds its own share of the state, because a resumed routine may start others and make
        // the vector reallocate.
        auto state = routines_[i];
        if (state->done) continue;
        bool due = false;
        switch (state->wait) {
            // The small tolerance keeps rounding in the summed time from delaying a wake-up by a
            // frame.
            case WaitKind::GameSeconds: due = time_.time >= state->wakeAt - 1e-9; break;
            case WaitKind::RealSeconds: due = time_.unscaledTime >= state->wakeAt - 1e-9; break;
            case WaitKind::NextFrame: due = time_.frameCount >= state->resumeFrame; break;
            case WaitKind::None: due = false; break;
        }
        if (!due) continue;
        // Cleared before resuming, since the routine sets its next wait while it runs.
        state->wait = WaitKind::None;
        state->running = true;
        state->handle.resume();
        state->running = false;
        if (state->done || state->stopRequested) state->Finish();
    }
    std::erase_if(routines_, [](const auto& r) { return r->done; });
}

void World::ScheduleInvoke(Component& c, std::string_view method, float seconds) {
    // Checked when scheduling, so an unknown name warns here instead of failing silently later.
    if (!c.componentType().FindMethod(method)) {
        spdlog::warn("Invoke: {} has no method named \"{}\"", c.componentType().name, method);
        return;
    }
    delayedCalls_.push_back({Ref<Component>(&c), std::string(method), time_.time + seconds, delayedSeq_++});
}

void World::CancelInvokes(const Component& c, std::string_view method) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& d) {
        return d.target.get() == &c && (method.empty() || d.method == method);
    });
}

bool World::IsInvoking(const Component& c, std::string_view method) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
        return d.target.get() == &c && (method.empty() || d.method == method);
    });
}

void World::RunDelayedCalls() {
    std::vector<DelayedCall> due;
    // Due calls are moved out before any runs, so a call may schedule others freely; even one with
    // zero delay then waits for the next frame.
    std::erase_if(delayedCalls_, [&](DelayedCall& d) {
        if (!d.target) return true;  // dropped with its object
        if (time_.time + 1e-9 < d.due) return false;
        due.push_back(std::move(d));
        return true;
    });
    // Earliest due first, ties in scheduling order: calls due at 1.0 (seq 4), 1.0 (seq 2) and 0.5
    // (seq 7) run as 7, 2, 4.
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // The target is looked up again here because an earlier call in the batch may have destroyed
    // it.
    for (auto& d : due)
        if (Component* c = d.target.get())
            if (const auto* m = c->componentType().FindMethod(d.method)) m->call(*c);

    std::vector<Ref<GameObject>> destroyNow;
    std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
        if (!d.target) return true;
        if (time_.time + 1e-9 < d.due) return false;
        destroyNow.push_back(d.target);
        return true;
    });
    for (auto& r : destroyNow) Destroy(r.get());
}

// ---- the frame -----------------------------------------------------------------------------

void World::RunPendingStarts() {
    // Taken out first, so components enabled by a Start queue for the next frame.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        // A component enabled, disabled and enabled again before starting is queued twice; this
        // check keeps Start to one run.
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates(bool late) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        // Components enabled mid-frame have not had Start yet and are passed over until they have.
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void World::Step(float realDelta) {
    time_.unscaledDeltaTime = realDelta;
    // A real delta of 0.02 at time scale 0.5 advances game time by 0.01.
    time_.deltaTime = realDelta * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    auto stepSystems = [this](FramePhase phase) {
        // Indexed because a step may create another system and grow the list.
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Step(phase);
    };
    RunPendingStarts();
    stepSystems(FramePhase::Triggers);
    RunUpdates(false);
    ResumeRoutines();
    RunDelayedCalls();
    stepSystems(FramePhase::Tweens);
    stepSystems(FramePhase::Animations);
    RunUpdates(true);
    stepSystems(FramePhase::EndOfFrame);
    stepSystems(FramePhase::Release);

    // Compacts when gaps exceed both 64 and half the list: 65 gaps in 129 slots qualify, 65 in 130
    // do not. No update pass is running here, so slots can be renumbered.
    if (behaviourGaps_ > 64 && behaviourGaps_ * 2 > behaviours_.size()) {
        std::erase(behaviours_, nullptr);
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = static_cast<int>(i);
        behaviourGaps_ = 0;
    }
    ReleaseDestroyed();
}

// Weak references let the callers below skip components that an earlier hook destroyed.
std::vector<Ref<Component>> World::AllComponents() const {
    std::vector<Ref<Component>> all;
    for (const auto& obj : objects_)
        for (const auto& c : obj->components_) all.emplace_back(c.get());
    return all;
}

void World::SendApplicationFocus(bool hasFocus) {
    for (auto& ref : AllComponents())
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
}

void World::SendApplicationQuit() {
    // Unlike focus changes, quitting also reaches inactive and disabled components.
    for (auto& ref : AllComponents())
        if (Component* c = ref.get()) c->OnApplicationQuit();
}

}  // namespace engine
