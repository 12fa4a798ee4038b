// One primary pointer with per-frame flags, fed between frames as the platform does.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputReplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

struct PointerSeen {
    bool down = false, held = false, up = false;
    bool operator==(const PointerSeen&) const = default;
};

// Reads the input in Update, as game code does.
class PointerReader final : public engine::Component {
    COMPONENT_TYPE(PointerReader)
public:
    PointerSeen seen;
    void Update() override {
        auto& input = engine::Input::Get();
        seen = {input.pointerDown(), input.pointerHeld(), input.pointerUp()};
    }
};

DEFINE_COMPONENT(PointerReader) {}

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        world.Step(1 / 60.0f);  // the reader starts
    }
    // Steps one frame and reports what game code saw during it.
    PointerSeen Frame() {
        world.Step(1 / 60.0f);
        return reader->seen;
    }

    World world;
    Input& input = world.System<Input>();
    PointerReader* reader = world.CreateGameObject("reader")->AddComponent<PointerReader>();
};

constexpr PointerSeen kNothing{false, false, false}, kPressed{true, true, false}, kHeld{false, true, false},
    kReleased{false, false, true};

TEST_F(InputTest, PressHoldAndReleaseEachShowForOneFrame) {
    input.Press({100, 200});
    EXPECT_EQ(Frame(), kPressed);
    EXPECT_EQ(Frame(), kHeld);
    input.Move({150, 250});
    EXPECT_EQ(Frame(), kHeld);
    EXPECT_EQ(input.pointerPosition(), (Vec2{150, 250}));
    input.Release({160, 260});
    EXPECT_EQ(Frame(), kReleased);
    EXPECT_EQ(input.pointerPosition(), (Vec2{160, 260}));
    EXPECT_EQ(Frame(), kNothing);
}

TEST_F(InputTest, AQuickTapIsPressedInOneFrameAndReleasedInTheNext) {
    input.Press({10, 10});
    input.Move({12, 12});
    input.Release({12, 12});
    EXPECT_EQ(Frame(), kPressed);
    EXPECT_EQ(input.pointerPosition(), (Vec2{12, 12})) << "the move before the release is not held back";
    EXPECT_EQ(Frame(), kReleased);
    EXPECT_EQ(input.pointerPosition(), (Vec2{12, 12}));
}

TEST_F(InputTest, BackHoldsForOneFrame) {
    input.PressBack();
    EXPECT_TRUE(input.backPressed());
    Frame();
    EXPECT_FALSE(input.backPressed());
}

TEST_F(InputTest, ACaptureCancelsTheGamesTouchAndHidesPressesAndBackUntilItEnds) {
    int owner = 0, other = 0;
    input.Press({10, 10});
    EXPECT_EQ(Frame(), kPressed);
    input.Capture(&owner);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(Frame(), kReleased) << "the touch the game followed ends, as a cancelled one";
    input.Release({10, 10});
    EXPECT_EQ(Frame(), kNothing);

    input.Press({20, 20});
    input.PressBack();
    EXPECT_FALSE(input.backPressed());
    EXPECT_TRUE(input.raw().back) << "the modal still hears back";
    EXPECT_EQ(Frame(), kNothing);
    EXPECT_TRUE(input.raw().held);
    input.Capture(&other);
    input.ReleaseCapture(&owner);
    EXPECT_TRUE(input.captured()) << "a second owner still holds it";
    input.ReleaseCapture(&other);
    EXPECT_EQ(Frame(), kNothing) << "a touch that began under the capture stays the modal's";
    input.Release({20, 20});
    EXPECT_EQ(Frame(), kNothing);
    input.Press({30, 30});
    EXPECT_EQ(Frame(), kPressed);
}

TEST_F(InputTest, TheWorldPositionGoesThroughTheMainCamera) {
    input.Move({270, 960});
    EXPECT_EQ(input.pointerWorldPosition(), (Vec3{0, 5, 0})) << "default view";
    Camera* camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({1, 1, -10});
    EXPECT_EQ(input.pointerWorldPosition(), (Vec3{1, 6, 0}));
}

// A replayed touch plays as a touch screen's: the first finger down is the pointer until it lifts,
// and a second finger, pressing while the first drags, is ignored to its own lift.
TEST_F(InputTest, AReplayedSecondFingerIsIgnoredUntilTheFirstLiftsAndAfterwardsToo) {
    InputReplay replay;
    replay.Attach(world);
    struct Line {
        InputEvent::Type type;
        int finger;
        float x;
        PointerSeen seen;  // what game code sees in the frame after the line
        float pointerX;
    };
    using T = InputEvent::Type;
    const Line lines[] = {
        {T::Down, 0, 100, kPressed, 100},
        {T::Down, 1, 500, kHeld, 100},   // the second finger lands while the first drags
        {T::Move, 1, 520, kHeld, 100},
        {T::Move, 0, 200, kHeld, 200},
        {T::Up, 1, 520, kHeld, 200},     // its lift does not end the drag
        {T::Down, 1, 600, kHeld, 200},   // nor does a second press of it
        {T::Up, 0, 210, kReleased, 210},
        {T::Move, 1, 640, kNothing, 210},  // still down after the first lifted: still not the pointer
        {T::Up, 1, 640, kNothing, 210},
        {T::Move, 0, 300, kNothing, 300},  // a hover, as a desktop recording keeps one
        {T::Down, 1, 700, kPressed, 700},  // a fresh touch by any finger is the pointer again
        {T::Down, 0, 100, kHeld, 700},
        {T::Up, 1, 700, kReleased, 700},
    };
    for (const Line& line : lines) {
        InputEvent event;
        event.frame = world.time().frameCount;
        event.type = line.type;
        event.finger = line.finger;
        event.reference = InputEvent::ToReference({line.x, 480});
        std::string error;
        ASSERT_TRUE(replay.Add(event, error)) << error;
        replay.Feed(world);
        EXPECT_EQ(Frame(), line.seen) << event.ToLine();
        EXPECT_NEAR(input.pointerPosition().x, line.pointerX, 0.01f) << event.ToLine();
    }
}

}  // namespace
}  // namespace engine
