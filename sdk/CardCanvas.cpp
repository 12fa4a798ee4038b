/*
 * Builds simple UI screens from code. Panel and Label each create a child rect from a Place and
 * put one component on it, and NewButton combines them: a panel as the face, with a label filling
 * it. NewCanvas supplies the root object, whose sorting order decides what it covers.
 */
#include "sdk/CardCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

namespace {
// The offsets count from the anchors, so a default Place, with anchors at 0 and 1 and no offsets,
// fills the parent exactly.
engine::GameObject* NewRect(engine::GameObject& parent, const std::string& name, const CardCanvas::Place& place) {
    engine::GameObject* obj = parent.world().CreateGameObject(name, &parent.transform());
    auto* rect = obj->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetOffsetMin(place.offsetMin);
    rect->SetOffsetMax(place.offsetMax);
    return obj;
}
}  // namespace

engine::GameObject* CardCanvas::NewCanvas(engine::World& world, const std::string& name, int sortingOrder) {
    engine::GameObject* root = world.CreateGameObject(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

engine::Image* CardCanvas::Panel(engine::GameObject& parent, const std::string& name, const Place& place,
                                 engine::Color color) {
    auto* image = NewRect(parent, name, place)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* CardCanvas::Label(engine::GameObject& parent, const std::string& name, const Place& place,
                                const std::string& text, float size, engine::Color color) {
    auto* label = NewRect(parent, name, place)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Otherwise a label lying over a button's face could take the press meant for the button.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* CardCanvas::NewButton(engine::GameObject& parent, const std::string& name, const Place& place,
                                      const std::string& label, engine::Color color, std::function<void()> onClick,
                                      float labelSize) {
    engine::Image* face = Panel(parent, name, place, color);
    // The button sits on the same object as the panel's image, so the coloured rectangle is both
    // its look and its touch area.
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->SetTransition(engine::ButtonTransition::Scale);
    button->AddListener(std::move(onClick));
    // The empty Place stretches the label over the whole face, and its text is centred there, in
    // white whatever the face's colour.
    Label(face->gameObject(), "Label", {}, label, labelSize, {1, 1, 1, 1});
    return button;
}

// Both anchors are the parent's middle, so the size does not follow the parent's. A centre of (0,
// 100) and a size of (400, 200) give corners at (-200, 0) and (200, 200) from that middle.
CardCanvas::Place CardCanvas::Centred(engine::Vec2 centre, engine::Vec2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, centre - size / 2, centre + size / 2};
}

}  // namespace sdk
