#pragma once
// Where the things a child taps lie on the 1080 x 1920 reference screen, measured from the content
// without running the game: the home screen with its cards, each popup, the reward screen, and the
// treatment room with each stage of each patient on the shown tray. Also each instrument alone, for
// the size of its touch area against its picture.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

// Reference pixels, origin at the top-left corner, y down (as the input replay's lines).
struct TouchBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool Covers(const TouchBox& other) const;
    // The distance between the two boxes; where they overlap, minus how deep.
    float GapTo(const TouchBox& other) const;
};

struct Touchable {
    std::string file, path;  // where it is placed, for messages
    bool isInstrument = false;
    bool hasPicture = false;
    TouchBox drawn, touch;
};

struct TouchScreen {
    std::string name;
    bool forGrownUps = false;  // a grown-up's check: a child need not hit its keys
    std::vector<Touchable> things;
};

// An instrument prefab as a child meets it: its picture and touch area at scale 1, once per look
// it can take (the shop's toothbrush designs).
struct InstrumentLook {
    std::string file, look;
    Touchable measured;
};

class TouchLayout {
public:
    // Appends loading problems to `errors` (the checker reports those already) and measures what loads.
    static std::vector<TouchScreen> Screens(engine::World& world, std::vector<std::string>& errors);
    static std::vector<InstrumentLook> Instruments(engine::World& world, std::vector<std::string>& errors);
};

}  // namespace tools
