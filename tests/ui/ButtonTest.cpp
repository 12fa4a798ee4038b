#include <gtest/gtest.h>

#include "UIContent.h"
#include "UIFixture.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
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
DEFINE_COMPONENT(MenuController) {
    t.Method("OnClickPlay", &MenuController::OnClickPlay);
    t.Method("OnClickItem", &MenuController::OnClickItem);
}

namespace {

class ButtonPress : public UIFixture {
protected:
    ButtonPress() {
        image = MakeImage("Play", canvas, {0, 0}, {300, 200});
        button = image->gameObject().AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }

    GameObject* canvas = MakeCanvas();
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vec2 inside{540 + 100, 960}, outside{540 + 200, 960};
};

TEST_F(ButtonPress, ClicksOnPressAndReleaseInsideOnly) {
    Press(inside);
    EXPECT_EQ(clicks, 0) << "not on the press";
    EXPECT_TRUE(button->isPressed());
    Release(inside);
    EXPECT_EQ(clicks, 1);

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
    MakeImage("Popup veil", canvas, {0, 0}, {1080, 1920});
    Release(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPress, TintsWhilePressedAndPunchesItsScale) {
    Press(inside);
    EXPECT_EQ(image->tint(), button->pressedColor());
    Release(inside);
    EXPECT_EQ(image->tint(), button->normalColor());

    button->SetTransition(ButtonTransition::Scale);
    Press(inside);
    Frames(10);
    EXPECT_NEAR(button->transform().localScale().x, button->pressedScale(), 1e-4);
    Release(inside);
    Frames(20);
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonPress, AnswersEveryPressInItsOwnFrameWithTheSharedAnswerAndAShrink) {
    int answers = 0;
    world.System<UIEventSystem>().SetPressAnswer([&] { ++answers; });
    button->SetTransition(ButtonTransition::Scale);
    Press(inside);  // one frame
    EXPECT_EQ(answers, 1);
    EXPECT_LT(button->transform().localScale().x, 0.99f) << "already smaller in the frame of the press";
    EXPECT_EQ(clicks, 0);
    Release(inside);
    EXPECT_EQ(answers, 1) << "the release does not answer again";

    int refusals = 0, heard = 0;
    world.System<UIEventSystem>().SetRefusalAnswer([&] { ++refusals; });
    button->AddRefusalListener([&] { ++heard; });
    button->SetInteractable(false);
    Frames(20);  // the last release's bounce has settled
    Press(inside);
    EXPECT_EQ(refusals, 1) << "a button that cannot be used refuses in the frame of the press";
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(answers, 1) << "and does not click";
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-4);
    Release(inside);
    EXPECT_EQ(clicks, 1) << "only the first press clicked";
    EXPECT_EQ(refusals, 1);
}

class ButtonContent : public UIFixture {
protected:
    // A menu prefab whose button calls `calls` (the onClick list's JSON).
    void WriteMenu(const std::string& calls) {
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
        Resources::Get().Clear();
    }
    GameObject* Instantiate(std::vector<std::string>& errors) {
        const Prefab* prefab = Resources::Get().Load<Prefab>("Menu");
        return prefab ? ContentLoader::Instantiate(*prefab, nullptr, errors) : nullptr;
    }

    UIContent content;
};

TEST_F(ButtonContent, CallsMethodsBoundByNameWithAndWithoutAnArgument) {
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
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace engine::test
