#pragma once
// Builds the screens the service stand-ins draw over the game (an advertisement, the banner, the
// consent dialog) from the engine's UI in code: a canvas of its own above every game canvas, plain
// colour panels, texts in the default font and buttons, laid out on the 1080 x 1920 reference.
// Nothing comes from the game's pictures, so a card never looks like part of the game.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace sdk {

class CardCanvas {
public:
    // Full-screen cards draw over the banner, and the banner over every game canvas.
    static constexpr int kModalOrder = 1000;
    static constexpr int kBannerOrder = 900;

    // Where an element sits in its parent: anchors as fractions of the parent's rect, then the
    // corners' offsets from them in reference units.
    struct Place {
        engine::Vec2 anchorMin{0, 0}, anchorMax{1, 1};
        engine::Vec2 offsetMin{0, 0}, offsetMax{0, 0};
    };

    // A root object with a canvas drawn above the game's (higher orders on top).
    static engine::GameObject* NewCanvas(engine::World& world, const std::string& name, int sortingOrder);
    // A card of type `Card` on a canvas over everything, which takes every touch and the back key
    // from the game until the card releases the capture (in its OnDestroy).
    template <class Card>
    static Card* OpenModal(engine::World& world, const std::string& name) {
        Card* card = NewCanvas(world, name, kModalOrder)->template AddComponent<Card>();
        world.System<engine::Input>().Capture(card);
        return card;
    }
    // A plain colour rectangle; it takes the pointer, so nothing below it is touched.
    static engine::Image* Panel(engine::GameObject& parent, const std::string& name, const Place& place,
                                engine::Color color);
    // A centred text that lets the pointer through.
    static engine::Text* Label(engine::GameObject& parent, const std::string& name, const Place& place,
                               const std::string& text, float size, engine::Color color);
    // A coloured button with a centred label; the label's text reads as the button's.
    static engine::Button* NewButton(engine::GameObject& parent, const std::string& name, const Place& place,
                                     const std::string& label, engine::Color color, std::function<void()> onClick,
                                     float labelSize = 56);
    // A rect of `size` whose centre is `centre` from its parent's centre.
    static Place Centred(engine::Vec2 centre, engine::Vec2 size);
};

}  // namespace sdk
