#pragma once
// A world with a screen of a chosen size and helpers to build canvases and rect transforms in code
// and to press, move and release the pointer, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{}, size{100, 100};
};

class UIFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    UIFixture() { Screen::SetSize(1080, 1920); }
    ~UIFixture() override { Screen::SetSize(540, 960); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    GameObject* MakeCanvas(const char* name = "Canvas") {
        GameObject* go = world.CreateGameObject(name);
        go->AddComponent<Canvas>();
        return go;
    }
    GameObject* MakeRect(const char* name, GameObject* parent, const RectPlacement& s) {
        GameObject* go = world.CreateGameObject(name, &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(s.anchorMin);
        rt->SetAnchorMax(s.anchorMax);
        rt->SetPivot(s.pivot);
        rt->SetAnchoredPosition(s.position);
        rt->SetSizeDelta(s.size);
        return go;
    }
    // A plain-colour image of `size` centred `position` from its parent's centre.
    Image* MakeImage(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* go = MakeRect(name, parent, {.position = position, .size = size});
        return go->AddComponent<Image>();
    }

    // Lower-left and upper-right corners of an object's rect on the screen (unrotated objects).
    static std::pair<Vec2, Vec2> ScreenCorners(GameObject* go) {
        Rect r = go->GetComponent<RectTransform>()->rect();
        return {go->transform().TransformPoint(r.min()), go->transform().TransformPoint(r.max())};
    }
    static Vec2 ScreenCentre(GameObject* go) {
        auto [lo, hi] = ScreenCorners(go);
        return (lo + hi) / 2;
    }

    void Press(Vec2 p) {
        input.Press(p);
        Frames(1);
    }
    void MoveTo(Vec2 p) {
        input.Move(p);
        Frames(1);
    }
    void Release(Vec2 p) {
        input.Release(p);
        Frames(1);
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }

    World world;
    Input& input = world.System<Input>();
};

}  // namespace engine::test
