#pragma once
// Where the things a child taps lie on a screen of each shape the game fills (a tall phone, the
// 1080 x 1920 reference, a tablet), measured from the content without running the game: the home
// screen with its cards, each popup, the reward screen, and the treatment room with each stage of
// each patient on the shown tray. Also each instrument alone, for the size of its touch area
// against its picture.
#include <string>
#include <vector>

namespace engine {
class Transform;
class World;
}

namespace tools {

// A screen the layout is measured on: its shape's name ("9:16") and its size in pixels, 1080 across
// or 1920 high, so that the canvas shows the reference at its own scale.
struct ScreenShape {
    std::string name;
    float width = 0, height = 0;
};

// Pixels of the screen measured, origin at the top-left corner, y down (as the input replay's lines).
struct TouchBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    // How far a finger travels between the boxes' nearest points (corner to corner when they lie
    // diagonally apart); where they overlap, minus how deep.
    float GapTo(const TouchBox& other) const;
};

// One part of a touch area as the pointer pick tests it: a box, or a circle (centre and radius).
struct TouchShape {
    TouchBox box;  // the box, or the circle's bounding box
    bool isCircle = false;
    float x = 0, y = 0, radius = 0;
    bool Contains(float px, float py) const;
    // Where the line y = `at` (x = `at` when `down`) runs inside the shape; false when it misses it.
    bool Span(float at, bool down, float& from, float& to) const;
};

struct Touchable {
    std::string file, path;  // where it is placed, for messages
    bool isInstrument = false;
    bool hasPicture = false;
    TouchBox drawn, touch;  // touch: the box round all of its shapes
    std::vector<TouchShape> shapes;  // what a press is tested against; a button's is its box

    // A button a child uses, pressed anywhere in its box.
    static Touchable Button(std::string file, std::string path, const TouchBox& box);
    // How far the touch area reaches along the picture's middle line, across (or `down`).
    float ReachThroughPicture(bool down) const;
    // Every point of the picture's outline lies in the touch area.
    bool CoversPicture() const;
};

struct TouchScreen {
    std::string name;
    ScreenShape shape;
    bool forGrownUps = false;  // a grown-up's check: a child need not hit its keys
    std::vector<Touchable> things;
};

// An instrument prefab as a child meets it: its picture and touch area at scale 1, once per look
// it can take (the shop's toothbrush designs).
struct InstrumentLook {
    std::string file, look;
    Touchable measured;
};

// Object names from `top` (excluded) down to `obj`, for messages; "(top)" for `top` itself.
std::string PathBelow(const engine::Transform& top, const engine::Transform& obj);

class TouchLayout {
public:
    // A tall phone (9:19.5), the reference (9:16) and a tablet (3:4).
    static const std::vector<ScreenShape>& Shapes();
    // Appends loading problems to `errors` (the checker reports those already) and measures what loads.
    static std::vector<TouchScreen> Screens(engine::World& world, const ScreenShape& shape, std::vector<std::string>& errors);
    static std::vector<InstrumentLook> Instruments(engine::World& world, std::vector<std::string>& errors);
};

}  // namespace tools
