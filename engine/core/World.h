#pragma once
// The running game: owns every game object, steps one frame in the engine's fixed order and hosts the
// engine modules (tweens, trigger areas, animation...) as systems.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

// Release comes last, after every end-of-frame step, right before destroyed objects are freed.
enum class FramePhase { Triggers, Tweens, Animations, EndOfFrame, Release };

// An engine module stepped by the frame loop; one instance per world, made on first use.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the running code belongs to (there is one at a time).
    static World& Current();
    static bool HasCurrent();

    // One frame: time, Starts, trigger events, Update, routines, delayed calls, tweens, animations,
    // LateUpdate, end-of-frame work, release of destroyed objects.
    void Step(float realDeltaSeconds);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* obj);
    void Destroy(GameObject* obj, float seconds);
    void Destroy(Component* c);
    // Keeps a root object (and its children) alive across scene loads.
    void DontDestroyOnLoad(GameObject* obj);
    // Destroys every root that is neither persistent nor in `keep` (a scene built beside the
    // current one); a scene load starts with this.
    void DestroySceneObjects(const std::vector<GameObject*>& keep = {});

    const std::vector<GameObject*>& roots() const { return roots_; }
    // Active objects only, in scene order, depth first.
    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(false)) out.push_back(t);
        return out;
    }
    GameObject* FindRoot(std::string_view name) const;
    // Changes whenever objects are made, destroyed, moved in the hierarchy, activated or deactivated
    // and components enabled or disabled: what FindObjectsOfType found holds while it stays the same.
    unsigned long sceneVersion() const { return sceneVersion_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }

    template <class S>
    S& System() {
        for (auto& [type, sys] : systems_)
            if (type == typeid(S)) return static_cast<S&>(*sys);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        systems_.emplace_back(typeid(S), std::move(owned));
        return ref;
    }

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

    // Internal, used by GameObject, Component and the routine awaiters.
    void OnParentChanged(GameObject& obj);
    void OnActiveChanged(GameObject& obj);
    void OnComponentAttached(Component& c);
    void OnComponentEnabledChanged(Component& c);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void ScheduleInvoke(Component& c, std::string_view method, float seconds);
    void CancelInvokes(const Component& c, std::string_view method);
    bool IsInvoking(const Component& c, std::string_view method) const;
    void AddRoot(GameObject& obj);
    void RemoveRoot(GameObject& obj);

private:
    void RefreshActivation(GameObject& obj, bool parentActive);
    void Wake(Component& c);
    void EnableIfReady(Component& c);
    void Disable(Component& c);
    void StopRoutines(Component& c);
    void DestroyTree(GameObject& obj, bool detach);
    void MarkDestroying(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void RunPendingStarts();
    void RunUpdates(bool late);
    void ResumeRoutines();
    void RunDelayedCalls();
    void ReleaseDestroyed();
    std::vector<Ref<Component>> AllComponents() const;

    struct DelayedCall {
        Ref<Component> target;
        std::string method;
        double due;
        unsigned long seq;
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        double due;
    };

    Time time_;
    Random random_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;  // enabled components with a frame hook, in activation order; null slots are gaps
    size_t behaviourGaps_ = 0;
    unsigned long sceneVersion_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> delayedCalls_;
    unsigned long delayedSeq_ = 0;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
};

}  // namespace engine
