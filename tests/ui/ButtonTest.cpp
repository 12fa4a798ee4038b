/*
 * Checks how a button answers the finger and how the onClick list of a prefab is bound to
 * component methods. The press tests send pointer events through the fixture and count what the
 * button's listener hears. The pulse tests compare a held button with an untouched twin, frame by
 * frame, while both pulse. The content tests write a menu prefab, load and instantiate it, then
 * either tap its button or read the loading error; MenuController gives those prefabs methods to
 * call.
 */
#include <gtest/gtest.h>

#include "UIContent.h"
#include "UIFixture.h"
#include "engine/anim/AnimationSet.h"
#include "engine/anim/SimpleAnimator.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEventSystem.h"

namespace engine::test {

// Stands in for a screen's controller whose methods buttons call by name.
class MenuController final : public Component {
    COMPONENT_TYPE(MenuController)
public:
    void OnClickPlay() { ++plays; }
    void OnClickItem(int item) { items.push_back(item); }
    int plays = 0;
    std::vector<int> items;
};
// The strings are what a prefab's "method" field is matched against. The signature matters too:
// OnClickItem receives the call's "argument" as its int, while giving one to OnClickPlay is a
// loading error.
DEFINE_COMPONENT(MenuController) {
    t.Method("OnClickPlay", &MenuController::OnClickPlay);
    t.Method("OnClickItem", &MenuController::OnClickItem);
}

namespace {

class ButtonPress : public UIFixture {
protected:
    // The canvas has its initializer below, which runs before this body, so the image can be
    // placed on it here.
    ButtonPress() {
        image = MakeImage("Play", canvas, {0, 0}, {300, 200});
        button = image->gameObject().AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }

    GameObject* canvas = MakeCanvas();
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // The button is 300 wide and centred at x 540, so it reaches 150 to either side: 640 lies on
    // it and 740 beside it.
    const Vec2 inside{540 + 100, 960}, outside{540 + 200, 960};
};

TEST_F(ButtonPress, ClicksOnPressAndReleaseInsideOnly) {
    Press(inside);
    EXPECT_EQ(clicks, 0) << "not on the press";
    EXPECT_TRUE(button->isPressed());
    Release(inside);
    EXPECT_EQ(clicks, 1);

    // Dragging off before the release must cancel the click and also clear the pressed state.
    Press(inside);
    MoveTo(outside);
    Release(outside);
    EXPECT_EQ(clicks, 1) << "released outside";
    EXPECT_FALSE(button->isPressed());

    Press(outside);
    MoveTo(inside);
    Release(inside);
    EXPECT_EQ(clicks, 1) << "pressed outside";
}

TEST_F(ButtonPress, DoesNotClickWhenItOrAGroupAboveIsNotInteractable) {
    button->SetInteractable(false);
    Tap(inside);
    // The button is usable again before the group is switched off, so the second tap is refused
    // because of the group alone.
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(inside);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, ACoverThatAppearsDuringThePressTakesTheRelease) {
    Press(inside);
    // Added last, the veil lies over the button and covers the whole canvas. The finger has not
    // moved, so the click is lost only if the release looks again at what is under it.
    MakeImage("Popup veil", canvas, {0, 0}, {1080, 1920});
    Release(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPress, TintsWhilePressedAndPunchesItsScale) {
    Press(inside);
    EXPECT_EQ(image->tint(), button->pressedColor());
    Release(inside);
    EXPECT_EQ(image->tint(), button->normalColor());

    // Until here the button used its default transition, which changes the tint; this one leads to
    // the tweened scale, which needs some frames to settle before it can be compared.
    button->SetTransition(ButtonTransition::Scale);
    Press(inside);
    Frames(10);
    EXPECT_NEAR(button->transform().lossyScale().x, button->pressedScale(), 1e-4);
    Release(inside);
    Frames(20);
    EXPECT_NEAR(button->transform().lossyScale().x, 1, 1e-4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonPress, AnswersEveryPressInItsOwnFrameWithTheSharedAnswerAndAShrink) {
    int answers = 0;
    // This callback belongs to the event system and not to one button, and it runs on the press,
    // whereas a click waits for the release.
    world.System<UIEventSystem>().SetPressAnswer([&] { ++answers; });
    button->SetTransition(ButtonTransition::Scale);
    Press(inside);  // one frame
    EXPECT_EQ(answers, 1);
    EXPECT_LT(button->transform().lossyScale().x, 0.99f) << "already smaller in the frame of the press";
    EXPECT_EQ(clicks, 0);
    Release(inside);
    EXPECT_EQ(answers, 1) << "the release does not answer again";

    int refusals = 0, heard = 0;
    world.System<UIEventSystem>().SetRefusalAnswer([&] { ++refusals; });
    // A refusal is heard in two places: the shared answer of the event system and the listeners of
    // the button itself.
    button->AddRefusalListener([&] { ++heard; });
    button->SetInteractable(false);
    Frames(20);  // the last release's bounce has settled
    // A refused press must leave the scale alone. Without the settling frames above, the check for
    // scale 1 would measure the previous bounce instead.
    Press(inside);
    EXPECT_EQ(refusals, 1) << "a button that cannot be used refuses in the frame of the press";
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(answers, 1) << "and does not click";
    EXPECT_NEAR(button->transform().lossyScale().x, 1, 1e-4);
    Release(inside);
    EXPECT_EQ(clicks, 1) << "only the first press clicked";
    EXPECT_EQ(refusals, 1);
}

// Two buttons side by side that pulse in step, one pressed and its twin never touched: the twin's
// drawn width is what the pressed one would show unpressed, whatever drives the pulse.
class PulsingButtons : public ButtonPress {
protected:
    // The base constructor has already made the pressed button. The twin gets the same size and
    // transition, and sits 400 units lower, out of the finger's reach.
    PulsingButtons() {
        twin = MakeImage("Twin", canvas, {0, -400}, {300, 200});
        twin->gameObject().AddComponent<Button>()->SetTransition(ButtonTransition::Scale);
        button->SetTransition(ButtonTransition::Scale);
        // The shape of the home screen's Play pulse: up by 8 % and back over 1.4 s.
        pulse.name = "button_pulse";
        Animation beat;
        beat.name = "pulse";
        beat.duration = kCycle;
        // Three keys make one beat: scale 1 at the start, 1.08 at 0.7 s and 1 again at 1.4 s.
        beat.scale = {{0, {1, 1}, Ease::InOutSine}, {kCycle / 2, {1.08f, 1.08f}, Ease::InOutSine}, {kCycle, {1, 1}}};
        pulse.animations.push_back(beat);
    }

    void StartPulse(bool byAnimation) {
        if (!byAnimation) {
            auto& tweens = world.System<TweenManager>();
            // One loop is half a beat, and Yoyo plays every second loop backwards, so this tween
            // has the same 1.4 s cycle as the animation.
            for (Image* i : {image, twin})
                DOScale(tweens, i->transform(), 1.08f, kCycle / 2).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            return;
        }
        // Both animators get the same set and start in the same call, which keeps the two buttons
        // in step.
        for (Image* i : {image, twin}) {
            auto* animator = i->gameObject().AddComponent<SimpleAnimator>();
            animator->animationSet = &pulse;
            animator->animation = "pulse";
        }
    }

    static float DrawnWidth(GameObject* go) {
        auto [lo, hi] = ScreenCorners(go);
        return hi.x - lo.x;
    }
    // The pressed button's drawn size as a share of its twin's.
    float Ratio() { return DrawnWidth(&image->gameObject()) / DrawnWidth(&twin->gameObject()); }

    static constexpr float kCycle = 1.4f;
    static constexpr int kCycleFrames = 84;  // 1.4 s at 60 frames a second
    Image* twin = nullptr;
    AnimationSet pulse;
};

TEST_F(PulsingButtons, AHeldButtonStaysSmallerThanItsPulseAllCycleLongAndFollowsThePulseOnRelease) {
    for (bool byAnimation : {true, false}) {
        SCOPED_TRACE(byAnimation ? "pulsed by an animation" : "pulsed by a looping tween");
        StartPulse(byAnimation);
        Frames(20);  // into the pulse's rise, where it would pull a shrunk button back up
        Press(inside);
        const float pressed = button->pressedScale();
        // The extra 10 frames cover the time the shrink takes, so the settled size is checked over
        // more than one whole cycle, at the pulse's peak and at its rest. From the first frame on
        // the button must be visibly smaller; the exact size is asked for only from frame 6.
        for (int frame = 0; frame < kCycleFrames + 10; ++frame) {
            ASSERT_LT(Ratio(), 0.99f) << "frame " << frame << " of the held finger";
            if (frame >= 6) {
                ASSERT_NEAR(Ratio(), pressed, 1e-3) << "frame " << frame << ", the press shrink has settled";
            }
            Frames(1);
        }
        Release(inside);
        Frames(12);  // the release bounce, 0.15 s
        for (int frame = 0; frame < kCycleFrames; ++frame) {
            ASSERT_NEAR(Ratio(), 1, 1e-3) << "frame " << frame << " after the release";
            Frames(1);
        }
        EXPECT_EQ(clicks, 1);
        clicks = 0;
        // The next round reuses both buttons. The old pulse has to be gone and the scale back at
        // 1, or two pulses would overlap and the tween would start from a leftover size.
        world.System<TweenManager>().KillAll();
        for (Image* i : {image, twin}) {
            if (auto* animator = i->gameObject().GetComponent<SimpleAnimator>()) world.Destroy(animator);
            i->transform().SetLocalScale({1, 1, 1});
        }
        Frames(1);
    }
}

class ButtonContent : public UIFixture {
protected:
    // A menu prefab whose button calls `calls` (the onClick list's JSON).
    void WriteMenu(const std::string& calls) {
        // The calls are pasted in as they are, so they must form a complete JSON array. The button
        // ends up as component 2 of child 1, which the error paths below spell out.
        content.WriteFile("prefabs/Menu.json", R"({
          "name": "Menu", "components": [{"type": "Canvas"}],
          "children": [
            {"name": "Controller", "id": "home", "components": [{"type": "MenuController", "id": "homeController"}]},
            {"name": "Play", "components": [
              {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
               "anchoredPosition": [0, -40], "sizeDelta": [360, 360]},
              {"type": "Image", "color": "#ffcc00"},
              {"type": "Button", "transition": "Scale", "onClick": )" + calls + R"(}]}
          ]})");
        // The same path is written again for each case; what was loaded from it before has to be
        // dropped, or the next load could return the old menu.
        Resources::Get().Clear();
    }
    // Null comes back either when the prefab does not load, with the errors left untouched, or
    // from the instantiation, which reports into them. A caller must therefore not expect a
    // message with every null.
    GameObject* Instantiate(std::vector<std::string>& errors) {
        const Prefab* prefab = Resources::Get().Load<Prefab>("Menu");
        return prefab ? ContentLoader::Instantiate(*prefab, nullptr, errors) : nullptr;
    }

    UIContent content;
};

TEST_F(ButtonContent, CallsMethodsBoundByNameWithAndWithoutAnArgument) {
    // A target may be the id of a component or of an object. "home" names the object, and the
    // method is then found on the MenuController it carries.
    WriteMenu(R"([{"target": "homeController", "method": "OnClickItem", "argument": 3},
                  {"target": "home", "method": "OnClickPlay"}])");
    std::vector<std::string> errors;
    GameObject* menu = Instantiate(errors);
    ASSERT_NE(menu, nullptr) << (errors.empty() ? "" : errors[0]);
    auto* controller = menu->GetComponentInChildren<MenuController>();
    Tap(ScreenCentre(&menu->transform().Find("Play")->gameObject()));
    EXPECT_EQ(controller->items, std::vector<int>{3});
    EXPECT_EQ(controller->plays, 1);
}

TEST_F(ButtonContent, ABadCallFailsLoadingWithOneMessageNamingItsPlace) {
    struct Case {
        const char* calls;
        const char* message;
    };
    // Each case breaks one thing: an unknown method, an argument too many, an unknown id and a
    // missing target.
    const Case cases[] = {
        {R"([{"target": "homeController", "method": "OnClickShop"}])",
         "prefabs/Menu.json: .children[1].components[2].onClick[0].target: MenuController \"homeController\" has no "
         "method named \"OnClickShop\""},
        {R"([{"target": "homeController", "method": "OnClickPlay", "argument": 1}])",
         "prefabs/Menu.json: .children[1].components[2].onClick[0].argument: method \"OnClickPlay\" of MenuController "
         "takes no argument"},
        {R"([{"target": "shop", "method": "OnClickPlay"}])",
         "prefabs/Menu.json: .children[1].components[2].onClick[0].target: no object or component with id \"shop\" in "
         "this file"},
        {R"([{"method": "OnClickPlay"}])",
         "prefabs/Menu.json: .children[1].components[2].onClick[0].target: expected the id of a component or object in "
         "this file"},
    };
    for (const auto& c : cases) {
        WriteMenu(c.calls);
        std::vector<std::string> errors;
        EXPECT_EQ(Instantiate(errors), nullptr) << c.calls;
        // Comparing the whole list also fails on a second, follow-up message for the same mistake.
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace engine::test
