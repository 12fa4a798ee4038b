#pragma once
// The base of the game's managers: one instance in use per type, found in the scene or made on
// first use. Once Destroy() is called for a type, lookups for it yield none for the rest of the run.
#include "engine/core/World.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (_isQuit) return nullptr;
        if (T* live = instance.get()) return live;
        engine::World& world = engine::World::Current();
        instance = world.FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* obj = world.CreateGameObject(T::StaticType().name);
            instance = obj->AddComponent<T>();
        }
        return instance.get();
    }
    static void Reset() { instance.reset(); }
    static bool Exists() { return static_cast<bool>(instance); }
    static void Destroy() { _isQuit = true; }

private:
    static inline engine::Ref<T> instance;
    static inline bool _isQuit = false;
};
