/*
 * Steps tweens whose own callbacks start, kill, complete or restart tweens while the step is still
 * running. Each test builds tweens through the fixture, advances game time by whole frames, then
 * reads the animated floats, callback counters and the number of active tweens. Handles that a
 * callback needs are declared before the tween is built, because the lambda captures them by
 * reference and uses them later.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine {
namespace {

using CallbackSafety = TweenFixture;

TEST_F(CallbackSafety, ATweenStartedInACallbackBeginsNextFrame) {
    float a = 0, b = 0;
    Value(a, 1, 0.5f).OnComplete([&] { Value(b, 1, 1); });
    Seconds(0.5);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Frames(1);
    EXPECT_NEAR(b, 1 / 60.0f, 1e-5);
}

// KillAll also takes the tween on c created just before it in the same callback. The tween on a
// stops halfway, at 0.5.
TEST_F(CallbackSafety, KillAllFromACallbackStopsEveryTweenWithoutCompletions) {
    float a = 0, b = 0, c = 0;
    int completed = 0;
    Value(a, 1, 1).OnComplete([&] { ++completed; });
    Value(b, 1, 0.5f).OnComplete([&] {
        Value(c, 1, 1);
        tweens.KillAll();
    });
    Value(c, 1, 1).OnComplete([&] { ++completed; });
    Seconds(1);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(CallbackSafety, ATweenCanKillItselfFromItsStepCallback) {
    float v = 0;
    int steps = 0;
    Tween t;
    t = Value(v, 1, 0.1f).SetLoops(-1).OnStepComplete([&] {
        if (++steps == 3) t.Kill();
    });
    Seconds(1);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(CallbackSafety, CompletingItselfFromItsStepCallbackCompletesOnce) {
    float v = 0;
    int completed = 0;
    Tween t;
    // The first loop ends at v = 1, but completing jumps to the end of both yoyo loops, which is
    // back at 0.
    t = Value(v, 1, 0.2f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { t.Kill(true); }).OnComplete([&] {
        ++completed;
    });
    Seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v, 0);
}

TEST_F(CallbackSafety, ASequenceKilledByItsOwnCallbackRunsNothingAfter) {
    float v = 0;
    int later = 0;
    Sequence s;
    s = tweens.NewSequence();
    s.AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++later; }).Append(Value(v, 1, 1)).OnComplete([&] {
        ++later;
    });
    Seconds(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(v, 0);
}

TEST_F(CallbackSafety, KillingTheTargetsTweensFromAChildsCompletion) {
    GameObject* obj = world.CreateGameObject("obj");
    float a = 0, b = 0;
    Value(b, 1, 1, obj);
    // b would be only 0.5 at this time; killing by target with completion makes it 1.
    tweens.NewSequence().Append(Value(a, 1, 0.5f).OnComplete([&] { tweens.Kill(obj, true); })).AppendInterval(1);
    Seconds(0.5);
    EXPECT_EQ(b, 1);
}

// A pulse that starts itself again on completion, replacing the only handle to the finished one.
TEST_F(CallbackSafety, ASequenceRestartedFromItsCompletion) {
    float scale = 1;
    int pulses = 0;
    Sequence pulse;
    std::function<void()> start = [&] {
        ++pulses;
        pulse = tweens.NewSequence();
        pulse.Append(Value(scale, 1.5f, 0.2f).SetEase(Ease::Flash)).Append(Value(scale, 1, 0.2f)).OnComplete(start);
    };
    start();
    // Each pulse lasts 0.4 s, so starts fall at 0, 0.4, 0.8, 1.2, 1.6 and 2.0 s: six, the last
    // still active.
    Seconds(2);
    EXPECT_EQ(pulses, 6);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

// A callback that holds its own tween's handle must not keep that tween alive for ever.
TEST_F(CallbackSafety, AKilledTweenLetsGoOfTheHandlesItsCallbacksHold) {
    float v = 0;
    std::weak_ptr<detail::TweenCore> core;
    {
        Tween t = Value(v, 1, 1);
        t.OnComplete([t] { (void)t.IsActive(); });
        // A weak pointer watches the core without keeping it alive itself.
        core = t.core();
        t.Kill();
    }
    Frames(1);
    EXPECT_TRUE(core.expired());
}

}  // namespace
}  // namespace engine
