// The game pause counts its reasons: the game stands still from the first hold to the last release.
#include "TweenFixture.h"
#include "engine/tween/GamePause.h"

namespace engine {
namespace {

TEST_F(TweenFixture, TheGameStaysPausedUntilTheLastReasonLetsGo) {
    GamePause& pause = world.System<GamePause>();
    float value = 0;
    Value(value, 1, 1);
    Seconds(0.25);
    int ad = 0, consent = 0;
    pause.Hold(&ad);
    pause.Hold(&consent);
    pause.Hold(&ad);  // counted once
    double time = world.time().time;
    float held = value;
    Seconds(1);
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_EQ(world.time().time, time);
    EXPECT_EQ(value, held);

    pause.Release(&ad);
    Seconds(1);
    EXPECT_TRUE(pause.paused()) << "the consent card still holds it";
    EXPECT_EQ(value, held);
    pause.Release(&ad);  // no longer a reason: nothing happens
    EXPECT_TRUE(pause.paused());

    pause.Release(&consent);
    EXPECT_EQ(world.time().timeScale, 1);
    Seconds(0.25);
    EXPECT_NEAR(value, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine
