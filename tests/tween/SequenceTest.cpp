/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays it as a
 * single unit. Tests place the children, step game time, and compare the animated values and the
 * recorded callback marks with the expected times. Looping, easing, killing and completing act on
 * the whole timeline, so the children follow the sequence's playhead and end with it. Placement
 * has to happen before the sequence's first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

class Sequences : public TweenFixture {
protected:
    // Records each callback's name with the game time it ran at.
    std::function<void()> Mark(std::string name) {
        // Time is in rounded hundredths of a second, so a callback at 0 that runs in the first
        // frame, at 1/60 s, reads as 2.
        return [this, name] { marks.push_back(name + "@" + std::to_string(std::lround(world.time().time * 100))); };
    }
    // Kept in the order the callbacks ran, so comparisons check order as well as time.
    std::vector<std::string> marks;
};

using Marks = std::vector<std::string>;

TEST_F(Sequences, IntervalsCallbacksAndInsertsRunAtTheirTimes) {
    float v = 0;
    Sequence s = tweens.NewSequence();
    s.AppendInterval(0.5f)
        .AppendCallback(Mark("a"))
        .Append(Value(v, 1, 0.5f))
        .InsertCallback(0.25f, Mark("b"))
        .InsertCallback(0, Mark("zero"))
        .AppendCallback(Mark("c"))
        .OnComplete(Mark("done"));
    // Inserts sit at absolute times and add no length here: 0.5 s of interval plus 0.5 s of tween.
    EXPECT_EQ(s.core()->Span(), 1.0);
    Seconds(0.75);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    Seconds(0.5);
    EXPECT_EQ(marks, (Marks{"zero@2", "b@25", "a@50", "c@100", "done@100"}));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, EachTweenStartsFromWhereThePreviousEnded) {
    float v = 0;
    tweens.NewSequence().Append(Value(v, 1, 1)).Append(Value(v, 3, 1));
    Seconds(1.5);
    EXPECT_NEAR(v, 2, 1e-4);
}

TEST_F(Sequences, JoinAndInsertPlayAlongside) {
    float a = 0, b = 0, c = 0;
    Sequence s = tweens.NewSequence();
    // Join starts b together with a at 1 s, and b's 2 s stretch the span to 3. Insert puts c at
    // 0.5 s, so it ends at 1.5 s.
    s.AppendInterval(1).Append(Value(a, 1, 1)).Join(Value(b, 1, 2)).Insert(0.5f, Value(c, 1, 1));
    EXPECT_EQ(s.core()->Span(), 3.0);
    Seconds(1.5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_NEAR(b, 0.25f, 1e-4);
    EXPECT_EQ(c, 1);
}

// A bubble's pulse: a delayed first pulse; the whole sequence, delay included, loops.
TEST_F(Sequences, AChildsDelayIsPartOfTheTimelineAndLoopsWithIt) {
    float scale = 0.8f;
    int loops = 0;
    tweens.NewSequence()
        .Append(Value(scale, 1, 0.2f).SetDelay(1))
        .Append(Value(scale, 0.8f, 0.2f))
        .SetLoops(-1)
        .OnStepComplete([&] { ++loops; });
    // One loop is 1 s of delay plus two 0.2 s tweens, 1.4 s in all. At 1.1 s the first tween is
    // halfway from 0.8 to 1.
    Seconds(1.1);
    EXPECT_NEAR(scale, 0.9f, 1e-4);
    Seconds(0.3);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(scale, 0.8f, 1e-4);
    Seconds(1.1);  // 2.5 s: into the second loop's pulse
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(scale, 0.9f, 1e-4);
}

TEST_F(Sequences, AnEasedSequenceEasesItsWholeTimeline) {
    float a = 0, b = 0;
    tweens.NewSequence().Append(Value(a, 1, 0.5f)).Append(Value(b, 1, 0.5f)).SetEase(Ease::InQuad);
    // InQuad maps half the time to a quarter of the timeline, 0.25 s, where a is halfway. At 0.75
    // s the playhead is at 0.5625 s, so b is 0.0625 / 0.5 = 0.125.
    Seconds(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);
    Seconds(0.25);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.125f, 1e-4);
}

TEST_F(Sequences, RestartLoopsRunTheCallbacksEveryLoop) {
    float v = 0;
    tweens.NewSequence().Append(Value(v, 1, 0.5f)).AppendCallback(Mark("end")).InsertCallback(0, Mark("start"))
        .SetLoops(2);
    Seconds(0.75);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    Seconds(0.5);
    // The second loop begins in the frame after the first one's end.
    EXPECT_EQ(marks, (Marks{"start@2", "end@50", "start@52", "end@100"}));
}

// Callbacks and child completions run only while the playhead moves forwards.
TEST_F(Sequences, YoyoLoopsPlayBackwardsWithoutCallbacks) {
    float v = 0;
    Sequence s = tweens.NewSequence();
    s.Append(Value(v, 1, 0.5f).OnComplete(Mark("moved"))).AppendCallback(Mark("end")).SetLoops(3, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    // The playhead runs forwards to 0.5 s, back until 1.0 s and forwards again until 1.5 s, so the
    // marks come at 50 and 150 with none at 100.
    Seconds(0.75);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    Seconds(0.25);
    EXPECT_EQ(v, 0);
    Seconds(0.25);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    Seconds(0.5);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(marks, (Marks{"moved@50", "end@50", "moved@150", "end@150", "done@150"}));
}

TEST_F(Sequences, KillingASequenceKillsItsTweensWithoutCompletions) {
    float v = 0;
    Tween child = Value(v, 1, 1).OnComplete(Mark("child"));
    Sequence s = tweens.NewSequence();
    s.Append(child).AppendCallback(Mark("callback")).OnComplete(Mark("done"));
    Seconds(0.5);
    s.Kill();
    Seconds(1);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(child.IsActive());
}

// Even b, whose turn had not come, lands on its end value; of the callbacks only the sequence's
// own completion runs.
TEST_F(Sequences, CompletingJumpsEveryTweenToItsEndAndSkipsInnerCallbacks) {
    float a = 0, b = 0;
    Sequence s = tweens.NewSequence();
    s.Append(Value(a, 1, 1)).AppendCallback(Mark("callback")).Append(Value(b, 2, 1)).OnComplete(Mark("done"));
    Seconds(0.5);
    s.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(marks, (Marks{"done@50"}));
}

TEST_F(Sequences, KillByTargetSeesTheSequenceNotItsTweens) {
    GameObject* hand = world.CreateGameObject("hand");
    GameObject* owner = world.CreateGameObject("owner");
    float v = 0;
    Sequence s = tweens.NewSequence();
    s.Append(Value(v, 1, 1, hand)).SetTarget(owner);
    Seconds(0.5);
    // Kill returns how many tweens it ended; a tween inside a sequence is not matched by its own
    // target.
    EXPECT_EQ(tweens.Kill(hand), 0);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(tweens.Kill(owner), 1);
    EXPECT_FALSE(s.IsActive());
}

// Losing one child's target ends the whole sequence, so the second tween never starts although it
// has no destroyed target.
TEST_F(Sequences, DiesSilentlyWhenATweensTargetIsDestroyed) {
    GameObject* dot = world.CreateGameObject("dot");
    float v = 0, other = 0;
    tweens.NewSequence().Append(Value(v, 1, 0.5f, dot)).Append(Value(other, 1, 0.5f)).OnComplete(Mark("done"));
    Seconds(0.25);
    world.Destroy(dot);
    Seconds(1);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, DiesWithItsOwnTarget) {
    GameObject* owner = world.CreateGameObject("owner");
    tweens.NewSequence().AppendInterval(0.5f).AppendCallback(Mark("callback")).SetTarget(owner);
    // Destroyed before the first step, so the sequence never reaches its callback at 0.5 s.
    world.Destroy(owner);
    Seconds(1);
    EXPECT_TRUE(marks.empty());
}

TEST_F(Sequences, PlacingAfterTheFirstStepIsIgnored) {
    float v = 0;
    Sequence s = tweens.NewSequence();
    s.AppendInterval(1);
    Seconds(0.5);
    Tween late = Value(v, 1, 0.1f);
    // The sequence has already stepped, so it refuses the tween, which goes on playing by itself
    // and ends after 0.1 s. Placed at the end of the timeline, it would still leave v at 0 when
    // checked at 0.75 s.
    s.Append(late);
    Seconds(0.25);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(s.core()->Span(), 1.0);
}

}  // namespace
}  // namespace engine
