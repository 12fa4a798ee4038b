/*
 * Checks a tween's life from start to end: delay, loops, pause, completion, kill and the death of
 * its target. The tests keep floats in local variables that the tweens write through captured
 * references, and step the world in frames of 1/60 s. The fixture's Value tweens are linear, so
 * the expected value is plain arithmetic: 0 to 1 over 1 s stands at 0.5 after 30 frames. Callback
 * counters tell a tween that completed from one that merely stopped. Kills by target, by subtree
 * and of everything are checked by the count they return as well as by the values left behind.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine {
namespace {

using TweenLifecycle = TweenFixture;

TEST_F(TweenLifecycle, KillStopsWhereItIsWithoutCompleting) {
    float v = 0;
    int completed = 0;
    Tween t = Value(v, 1, 1).OnComplete([&] { ++completed; });
    Seconds(0.5);
    t.Kill();
    // Stepping on past the tween's natural end shows that neither the value nor the callback comes
    // late.
    Seconds(1);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
}

struct CompleteCase {
    const char* name;
    float delay;
    int loops;
    LoopType type;
    float expected;
};

class KillWithComplete : public TweenFixture, public testing::WithParamInterface<CompleteCase> {};

TEST_P(KillWithComplete, JumpsToTheEndValueAndCompletesOnce) {
    const CompleteCase c = GetParam();
    float v = 0;
    int completed = 0;
    Tween t = Value(v, 1, 1).SetDelay(c.delay).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Seconds(0.25);
    t.Kill(true);
    // The second kill meets a tween that has already ended, so it must not call OnComplete again;
    // the second of stepping below must not either.
    t.Kill(true);
    Seconds(1);
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(completed, 1);
}

// The end value is where the last loop would have stopped: two yoyo loops go 0 to 1 and back to 0,
// three stop at 1. Endless loops have no last one, so the jump goes to the end of a single loop,
// 1. A delay still running is skipped.
INSTANTIATE_TEST_SUITE_P(Cases, KillWithComplete,
                         testing::Values(CompleteCase{"Running", 0, 1, LoopType::Restart, 1},
                                         CompleteCase{"StillInItsDelay", 2, 1, LoopType::Restart, 1},
                                         CompleteCase{"EvenYoyoEndsAtTheStart", 0, 2, LoopType::Yoyo, 0},
                                         CompleteCase{"OddYoyoEndsAtTheEnd", 0, 3, LoopType::Yoyo, 1},
                                         CompleteCase{"Endless", 0, -1, LoopType::Restart, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLifecycle, DestroyedTargetDiesSilently) {
    GameObject* obj = world.CreateGameObject("target");
    float v = 0;
    int writes = 0;
    int completed = 0;
    // Built without Value because the setter has to count its writes: v alone could not show that
    // a dead target's tween still wrote the same number.
    Tween t = tweens.To<float>(obj, [&] { return v; }, [&](float x) { v = x; ++writes; }, 1, 1)
                  .OnComplete([&] { ++completed; });
    Seconds(0.5);
    const int writesBefore = writes;
    world.Destroy(obj);
    Seconds(1);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycle, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    float game = 0, real = 0;
    int realDone = 0;
    Value(game, 1, 1);
    // SetUpdate(true) puts this tween on real time, so it passes its end at 1 s during the two
    // frozen seconds, while the other one stays at 0.25.
    Value(real, 1, 1).SetUpdate(true).OnComplete([&] { ++realDone; });
    Seconds(0.25);
    world.time().timeScale = 0;
    Seconds(2);
    EXPECT_NEAR(game, 0.25f, 1e-4);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(realDone, 1);
    world.time().timeScale = 1;
    // The 0.25 s played before the freeze and these 0.75 s make up the full second; the frozen
    // time counts for nothing.
    Seconds(0.75);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenLifecycle, DelayWaitsAndTheStartIsReadWhenItEnds) {
    float v = 0;
    Value(v, 10, 1).SetDelay(0.5f);
    Seconds(0.25);
    EXPECT_EQ(v, 0);
    v = 5;  // moved by someone else while the tween waits
    // This brings the wait to its full 0.5 s. The tween now takes 5 as its start, so halfway it
    // stands at 5 + (10 - 5) / 2 = 7.5; a start read at creation would give 5 there.
    Seconds(0.25);
    EXPECT_NEAR(v, 5, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(v, 7.5f, 1e-3);
    Seconds(0.5);
    EXPECT_EQ(v, 10);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float expected;
};

class Loops : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueOverTime) {
    const LoopCase c = GetParam();
    float v = 0;
    Value(v, 1, 1).SetLoops(c.loops, c.type);
    Seconds(c.at);
    EXPECT_NEAR(v, c.expected, 1e-4);
}

// At 1.25 s the second loop is a quarter done: Restart reads 0.25, Yoyo runs backwards and reads
// 0.75. At 10.5 s ten yoyo loops are over and the eleventh runs forward again, halfway at 0.5. The
// cases at 5 s lie well past the end and check the value left behind.
INSTANTIATE_TEST_SUITE_P(Cases, Loops,
                         testing::Values(LoopCase{"RestartStartsOver", 2, LoopType::Restart, 1.25, 0.25f},
                                         LoopCase{"RestartEndsAtTheEnd", 2, LoopType::Restart, 5, 1},
                                         LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.25, 0.75f},
                                         LoopCase{"YoyoEvenEndsAtTheStart", 2, LoopType::Yoyo, 5, 0},
                                         LoopCase{"YoyoOddEndsAtTheEnd", 3, LoopType::Yoyo, 5, 1},
                                         LoopCase{"EndlessYoyoKeepsGoing", -1, LoopType::Yoyo, 10.5, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLifecycle, CompletesOnceAfterTheLastLoopWithAStepCompletePerLoop) {
    float v = 0;
    int steps = 0, completed = 0;
    Value(v, 1.8f, 0.2f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completed;
    });
    // One loop of 0.2 s is 12 frames, so three take 36. After 35 frames only two loops may have
    // ended, and the 36th must end the third: rounding in the summed frame times may not push it a
    // frame later.
    Frames(35);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v, 1.8f);
}

TEST_F(TweenLifecycle, EndlessLoopsNeverComplete) {
    float v = 0;
    int completed = 0;
    Tween t = Value(v, 1, 0.1f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completed; });
    // 30 s hold about 300 loops of 0.1 s, enough for a wrongly counted end to show.
    Seconds(30);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenLifecycle, PauseHoldsOneTweenAndPauseAllHoldsEvery) {
    float a = 0, b = 0;
    Tween ta = Value(a, 1, 1);
    Value(b, 1, 1);
    // Paused before its first frame, so the value is still exactly 0.
    ta.Pause();
    Seconds(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    EXPECT_FALSE(ta.IsPlaying());
    // Lifts the tween's own pause first, so that what holds it from here on is PauseAll alone.
    // After PlayAll both go on from where they stood: a from 0 to 0.5, b from 0.5 to 1.
    ta.Play();
    tweens.PauseAll();
    Seconds(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    tweens.PlayAll();
    Seconds(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenLifecycle, FinishedAndEmptyHandlesAreInert) {
    float v = 0;
    int completed = 0;
    Tween t = Value(v, 1, 0.1f);
    Seconds(0.5);
    EXPECT_FALSE(t.IsActive());
    // The handle outlives its tween. Setters called on it still chain but reach nothing, so the
    // callback added here does not run, even on a completing kill.
    t.OnComplete([&] { ++completed; }).SetLoops(3).SetDelay(1).Play();
    t.Kill(true);
    EXPECT_EQ(completed, 0);
    // A handle that was never given a tween takes the same calls and reports itself inactive.
    Tween empty;
    empty.SetEase(Ease::InBack).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenLifecycle, KillByTargetKillsOnlyThatTargetsTweens) {
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b");
    float va = 0, va2 = 0, vb = 0;
    int completed = 0;
    Value(va, 1, 1, a).OnComplete([&] { ++completed; });
    Value(va2, 1, 1, a);
    Tween tb = Value(vb, 1, 1, b);
    Seconds(0.5);
    EXPECT_EQ(tweens.Kill(a), 2);
    Seconds(0.5);
    EXPECT_NEAR(va, 0.5f, 1e-4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(vb, 1);
    // Nothing of this target is left, so the count is 0 and asking for completion calls no
    // callback.
    EXPECT_EQ(tweens.Kill(a, true), 0);
}

TEST_F(TweenLifecycle, KillUnderStopsTheTweensOfOnePartOfTheSceneOnly) {
    GameObject* room = world.CreateGameObject("room");
    GameObject* patient = world.CreateGameObject("patient", &room->transform());
    GameObject* tooth = world.CreateGameObject("tooth", &patient->transform());
    GameObject* popup = world.CreateGameObject("popup");
    float onRoom = 0, onTooth = 0, onToothTransform = 0, inSequence = 0, onPopup = 0, untargeted = 0;
    Value(onRoom, 1, 1, room);
    Value(onTooth, 1, 1, tooth);
    Value(onToothTransform, 1, 1, &tooth->transform());
    Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(patient);
    // The inner tween targets the popup, outside the room, but it stops along with its sequence,
    // whose own target is the patient.
    sequence.Append(Value(inSequence, 1, 1, popup));
    Value(onPopup, 1, 1, popup).SetUpdate(true);
    Value(untargeted, 1, 1);
    Seconds(0.5);
    // The four are the room's tween, the tooth's, the one on the tooth's Transform and the
    // sequence, counted once. Targets may be objects or transforms at any depth below the room,
    // the room itself included; a tween without a target is under nothing.
    EXPECT_EQ(tweens.KillUnder(room->transform()), 4);
    Seconds(0.5);
    for (float stopped : {onRoom, onTooth, onToothTransform, inSequence}) EXPECT_NEAR(stopped, 0.5f, 1e-4);
    EXPECT_EQ(onPopup, 1);
    EXPECT_EQ(untargeted, 1);
}

TEST_F(TweenLifecycle, KillAllWithCompleteFinishesEveryTween) {
    float a = 0, b = 0;
    int completed = 0;
    Value(a, 1, 1).OnComplete([&] { ++completed; });
    Value(b, 2, 3).SetDelay(1).OnComplete([&] { ++completed; });
    Seconds(0.5);
    // The second tween is still in its delay at 0.5 s; it is counted and jumps to its end value
    // all the same.
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
