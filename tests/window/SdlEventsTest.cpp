// The window backend's events, pushed into SDL's queue on the offscreen driver: the pointer, back,
// focus and quit reach the game as Input and application events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/Screen.h"

// Keeps each focus call in order, so a test can compare the whole sequence and notice a repeated
// or swapped change as well as a wrong final state.
class FocusLog final : public engine::Component {
    COMPONENT_TYPE(FocusLog)
public:
    std::vector<bool> changes;
    void OnApplicationFocus(bool hasFocus) override { changes.push_back(hasFocus); }
};

DEFINE_COMPONENT(FocusLog) {}

namespace engine {
namespace {

class SdlEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Open, since SDL reads the driver's name when its video starts; the 1 replaces
        // a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(backend.Open(error)) << error;
        // Events from an earlier test's window must not leak into this one.
        SDL_PumpEvents();
        // The pump comes first so that events still waiting in the driver are in the queue when it
        // is emptied.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The coordinates are SDL's own, with y counted down from the top edge. SDL_PushEvent copies
    // the event, so a local one is enough.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }

    SdlBackend backend;
    World world;
    // Bound to `world` as the fixture is built, so `world` has to be declared above it.
    Input& input = world.System<Input>();
};

TEST_F(SdlEventsTest, TheWindowIsPortraitAndThePointerCountsFromTheBottomLeft) {
    EXPECT_TRUE(backend.PollEvents(world));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    EXPECT_TRUE(backend.PollEvents(world));
    EXPECT_TRUE(input.pointerDown());
    // SDL's y of 60 in a window 960 high becomes 960 - 60 = 900; x stays as it is.
    EXPECT_EQ(input.pointerPosition(), (Vec2{100, 900}));
    // The step between the two polls puts the press and the release in different frames.
    world.Step(1 / 60.0f);
    PushMouse(SDL_MOUSEBUTTONUP, 120, 80);
    backend.PollEvents(world);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{120, 880}));
}

TEST_F(SdlEventsTest, EscapeIsBack) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    backend.PollEvents(world);
    EXPECT_TRUE(input.backPressed());
}

TEST_F(SdlEventsTest, FocusChangesReachTheComponentsAndClosingEndsTheLoop) {
    auto* log = world.CreateGameObject("log")->AddComponent<FocusLog>();
    // Both changes are queued before one poll, which has to deliver the two of them, oldest first.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(backend.PollEvents(world));
    EXPECT_EQ(log->changes, (std::vector<bool>{false, true}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false result is how the poll tells the main loop to end.
    EXPECT_FALSE(backend.PollEvents(world));
}

}  // namespace
}  // namespace engine
