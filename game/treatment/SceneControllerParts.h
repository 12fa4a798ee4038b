#pragma once
// Small helpers shared by the scene controller's source files, one per concern.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace scene_parts {
inline engine::TweenManager& Tweens() { return engine::World::Current().System<engine::TweenManager>(); }
inline void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
}
}  // namespace scene_parts
