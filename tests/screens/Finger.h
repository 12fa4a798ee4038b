#pragma once
// A child's finger on the UI: presses and releases the pointer over the centre of a button, one
// frame each, as the platform would feed a tap.
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

inline void TapButton(engine::World& world, engine::Button& button, float frameSeconds = 1.0f / 60.0f) {
    world.System<engine::CanvasSystem>().Raycast({0, 0});  // lays the canvas out as a drawn frame would
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    engine::Vec2 centre = button.transform().TransformPoint(rect->rect().center());
    engine::Input::Get().Press(centre);
    world.Step(frameSeconds);
    engine::Input::Get().Release(centre);
    world.Step(frameSeconds);
}
