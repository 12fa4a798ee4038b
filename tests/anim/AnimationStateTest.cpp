// Tracks, queues, time scales and completion events, played through a SkeletonAnimation on a world.
#include "AnimFixture.h"

namespace engine {
namespace {

using AnimationStateTest = AnimFixture;

// "idle" lasts 0.5 s, which is 30 frames: nothing after 29, the first completion on the 30th, and
// two more in the next 60.
TEST_F(AnimationStateTest, LoopingEntryCompletesAtTheEndOfEachLoop) {
    SkeletonAnimation* anim = Spawn();
    CompleteLog log;
    TrackEntry* idle = anim->state().SetAnimation(0, "idle", true);
    ASSERT_NE(idle, nullptr);
    idle->complete.Add(&log, &CompleteLog::OnComplete);

    Frames(29);
    EXPECT_TRUE(log.hits.empty());
    Frames(1);
    ASSERT_EQ(log.hits.size(), 1u);
    Seconds(1);
    ASSERT_EQ(log.hits.size(), 3u);
    // Track time runs on across loops instead of wrapping, so the hits read 0.5, 1.0 and 1.5.
    for (size_t i = 0; i < log.hits.size(); ++i) EXPECT_NEAR(log.hits[i].trackTime, 0.5 * static_cast<double>(i + 1), 1e-6);
    EXPECT_EQ(anim->state().GetCurrent(0), idle);
}

// "drop" ends after 0.5 s, and the other 1.5 s show that it neither completes again nor leaves the
// track when nothing is queued.
TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsLastPose) {
    SkeletonAnimation* anim = Spawn();
    CompleteLog log;
    anim->state().SetAnimation(0, "drop", false)->complete.Add(&log, &CompleteLog::OnComplete);
    Seconds(2);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"drop"});
    ASSERT_NE(anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "drop");
    EXPECT_NEAR(anim->transform().localPosition().y, 0, 1e-5);  // the end of the drop, not its start at 2
}

// One timing of a queued entry. All times count from the start of the first entry, also for
// entries queued late.
struct QueueCase {
    const char* name;
    bool firstLoops;
    float delay;
    double queuedAt;  // seconds after the first entry started
    double startsAt;  // when the queued entry should take over
    size_t completions;  // of the first entry by then
};

class QueueTest : public AnimFixture, public testing::WithParamInterface<QueueCase> {};

// "drop" lasts 0.5 s; a queued entry waits for its completion (the end of the loop in progress when
// it loops) and then its delay.
TEST_P(QueueTest, QueuedEntryStartsAfterTheCompletionAndTheDelay) {
    const QueueCase& c = GetParam();
    SkeletonAnimation* anim = Spawn();
    CompleteLog log;
    anim->state().SetAnimation(0, "drop", c.firstLoops)->complete.Add(&log, &CompleteLog::OnComplete);
    Seconds(c.queuedAt);
    TrackEntry* open = anim->state().AddAnimation(0, "open", false, c.delay);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "drop");

    // Stops two frames short of the expected change, then steps four, so the change may fall a
    // rounding error to either side of its frame. The new entry has then played two frames.
    Seconds(c.startsAt - c.queuedAt - 2 * kFrame);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "drop") << "too early";
    Frames(4);
    ASSERT_EQ(anim->state().GetCurrent(0), open) << "too late";
    EXPECT_NEAR(open->trackTime(), 2 * kFrame, 1e-4);  // the rest of the frame is played by the new entry
    EXPECT_EQ(log.hits.size(), c.completions);
}

// AfterOneShotEnded queues at 1.0 s, when the completion at 0.5 s is long past, so the delay
// counts from the queueing: 1.25 s. LoopFinishesItsLoop queues at 0.6 s, inside the second loop,
// and so waits for that loop's end at 1.0 s, the second completion. In LoopGoesOnDuringDelay the
// third quarter of a second is spent looping on, and the takeover at 0.75 s comes before a second
// completion.
INSTANTIATE_TEST_SUITE_P(
    Delays, QueueTest,
    testing::Values(QueueCase{"OneShotNoDelay", false, 0, 0.1, 0.5, 1}, QueueCase{"OneShotWithDelay", false, 0.25, 0.1, 0.75, 1},
                    QueueCase{"AfterOneShotEnded", false, 0.25, 1.0, 1.25, 1},
                    QueueCase{"LoopFinishesItsLoop", true, 0, 0.6, 1.0, 2},
                    QueueCase{"LoopGoesOnDuringDelay", true, 0.25, 0.1, 0.75, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, SetAnimationReplacesTheCurrentAndTheQueue) {
    SkeletonAnimation* anim = Spawn();
    anim->state().SetAnimation(0, "drop", false);
    anim->state().AddAnimation(0, "open", false, 0);
    TrackEntry* idle = anim->state().SetAnimation(0, "idle", true);
    // Long enough for "idle" to complete twice, and at either completion a leftover "open" would
    // have taken over.
    Seconds(1);
    EXPECT_EQ(anim->state().GetCurrent(0), idle);
}

// Time scales at the three levels, and the completions their product should give in a second.
struct ScaleCase {
    float entryScale;
    float componentScale;
    float worldScale;
    size_t loopsInOneSecond;  // of "idle", 0.5 s long
};

class TimeScaleTest : public AnimFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScalesMultiplyAndZeroFreezes) {
    const ScaleCase& c = GetParam();
    SkeletonAnimation* anim = Spawn();
    anim->timeScale = c.componentScale;
    world.time().timeScale = c.worldScale;
    CompleteLog log;
    TrackEntry* idle = anim->state().SetAnimation(0, "idle", true);
    idle->timeScale = c.entryScale;
    idle->complete.Add(&log, &CompleteLog::OnComplete);
    // One frame more than a second, so that rounding cannot lose the completion due exactly at its
    // end. The extra frame is too short to add a loop: at the largest product, 2 * 2 = 4, it
    // reaches 4.07 s of track time, and the ninth loop ends at 4.5 s.
    Frames(61);
    EXPECT_EQ(log.hits.size(), c.loopsInOneSecond);
    EXPECT_NEAR(idle->trackTime(), 61 * kFrame * c.entryScale * c.componentScale * c.worldScale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         testing::Values(ScaleCase{1, 1, 1, 2}, ScaleCase{1.5f, 1, 1, 3}, ScaleCase{2, 2, 1, 8},
                                         ScaleCase{0, 1, 1, 0}, ScaleCase{1, 1, 0, 0}, ScaleCase{1, 1, 0.5f, 1}));

TEST_F(AnimationStateTest, WorldTimeScaleZeroFreezesThePose) {
    SkeletonAnimation* anim = Spawn();
    anim->state().SetAnimation(0, "idle", true);
    // About 0.17 s in, on the way from 0 to -4 degrees, so the angle is not zero and a frozen pose
    // can be told from a reset one.
    Frames(10);
    float angle = anim->transform().localEulerAngles().z;
    ASSERT_NE(angle, 0);
    world.time().timeScale = 0;
    Frames(30);
    // Exact on purpose: a frozen pose must not drift at all.
    EXPECT_EQ(anim->transform().localEulerAngles().z, angle);
    world.time().timeScale = 1;
    Frames(1);
    EXPECT_NE(anim->transform().localEulerAngles().z, angle);
}

// Handlers added by identity, as game components add their own methods.
struct Reactor {
    // Must be set before PlayOpen, QueueOpen or Clear is used as a handler. RemoveSelf does
    // without it.
    AnimationState* state = nullptr;
    int heard = 0;
    // The entry the handler started or queued, for comparison with the current one; stays null
    // after Clear.
    TrackEntry* replacement = nullptr;

    // Takes itself off the event while that event is still calling it.
    void RemoveSelf(TrackEntry* e) {
        ++heard;
        e->complete.Remove(this, &Reactor::RemoveSelf);
    }
    void PlayOpen(TrackEntry* e) {
        ++heard;
        EXPECT_EQ(e->animationName(), "drop");
        replacement = state->SetAnimation(0, "open", false);
        EXPECT_EQ(e->animationName(), "drop") << "the finished entry stays readable inside its event";
    }
    // Queues with no delay while the loop that just ended is reporting it, so "open" takes over at
    // this completion and not at the next one.
    void QueueOpen(TrackEntry*) {
        ++heard;
        replacement = state->AddAnimation(0, "open", false, 0);
    }
    void Clear(TrackEntry*) {
        ++heard;
        state->ClearTrack(0);
    }
};

TEST_F(AnimationStateTest, HandlerRemovingItselfHearsOnlyTheFirstLoop) {
    SkeletonAnimation* anim = Spawn();
    Reactor reactor;
    TrackEntry* idle = anim->state().SetAnimation(0, "idle", true);
    idle->complete.Add(&reactor, &Reactor::RemoveSelf);
    // Time for four loops, of which only the first may be heard.
    Seconds(2);
    EXPECT_EQ(reactor.heard, 1);
    EXPECT_TRUE(idle->complete.Empty());
}

// A handler to run inside the completion of "drop", and the animation expected on the track
// afterwards.
struct ReactionCase {
    const char* name;
    void (Reactor::*handler)(TrackEntry*);
    const char* currentAfter;  // null: the track is empty
};

class ReactionTest : public AnimFixture, public testing::WithParamInterface<ReactionCase> {};

// "drop" completes at 0.5 s and its handler changes the track from inside the event.
TEST_P(ReactionTest, HandlerMayChangeTheTrackInsideTheEvent) {
    const ReactionCase& c = GetParam();
    SkeletonAnimation* anim = Spawn();
    Reactor reactor;
    reactor.state = &anim->state();
    // Loops, so that the entry would go on playing if the handler's change were lost.
    anim->state().SetAnimation(0, "drop", true)->complete.Add(&reactor, c.handler);
    Seconds(0.75);
    EXPECT_EQ(reactor.heard, 1);
    TrackEntry* current = anim->state().GetCurrent(0);
    if (!c.currentAfter) {
        EXPECT_EQ(current, nullptr);
        return;
    }
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, reactor.replacement);
    EXPECT_EQ(current->animationName(), c.currentAfter);
    // 0.75 s less the 0.5 s of "drop" leaves 0.25 s for the new entry. The tolerance is a little
    // over one frame.
    EXPECT_NEAR(current->trackTime(), 0.25, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ReactionTest,
                         testing::Values(ReactionCase{"SetsAnother", &Reactor::PlayOpen, "open"},
                                         ReactionCase{"QueuesAnother", &Reactor::QueueOpen, "open"},
                                         ReactionCase{"ClearsTheTrack", &Reactor::Clear, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first completion, at 0.5 s, destroys the object in the middle of its own update. The
// remaining 1.5 s check that the world keeps stepping without it.
TEST_F(AnimationStateTest, HandlerMayDestroyTheAnimatedObject) {
    SkeletonAnimation* anim = Spawn();
    struct Destroyer {
        World* world;
        GameObject* target;
        void OnComplete(TrackEntry*) { world->Destroy(target); }
    } destroyer{&world, &anim->gameObject()};
    anim->state().SetAnimation(0, "idle", true)->complete.Add(&destroyer, &Destroyer::OnComplete);
    Seconds(2);
    EXPECT_TRUE(world.roots().empty());
}

// An unknown name returns null but still ends what was playing: "idle" is gone after the failed
// call. A component with no animation set returns null too, and must get through its frames.
TEST_F(AnimationStateTest, UnknownAnimationLeavesTheTrackEmpty) {
    SkeletonAnimation* anim = Spawn();
    anim->state().SetAnimation(0, "idle", true);
    EXPECT_EQ(anim->state().SetAnimation(0, "scrape", true), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(anim->state().AddAnimation(0, "scrape", false, 0), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0), nullptr);

    anim->animationSet = nullptr;
    EXPECT_EQ(anim->state().SetAnimation(0, "idle", true), nullptr);
    Frames(2);
}

// On an empty track the queued entry becomes current at once but leaves the pose alone until its
// delay is over. At 0.2 s the height is still 0, not the 2 that "drop" starts from. At 0.3 s it is
// 0.05 s into the drop, at 2 - 2 * 0.05 / 0.5 = 1.8.
TEST_F(AnimationStateTest, QueuedOnAnEmptyTrackWaitsItsDelayAtRest) {
    SkeletonAnimation* anim = Spawn();
    TrackEntry* drop = anim->state().AddAnimation(0, "drop", false, 0.25f);
    ASSERT_EQ(anim->state().GetCurrent(0), drop);
    Seconds(0.2);
    EXPECT_EQ(anim->transform().localPosition().y, 0);
    Seconds(0.1);
    EXPECT_GT(anim->transform().localPosition().y, 1.5f);  // the drop has begun from its start at 2
}

TEST_F(AnimationStateTest, HigherTrackKeysOverTheLowerOne) {
    SkeletonAnimation* anim = Spawn();
    anim->state().SetAnimation(0, "idle", true);    // rotation
    anim->state().SetAnimation(1, "drop", false);   // offset
    // Here "idle" is at its -4 degree key and "drop" is half way down from 2, at 1.
    Seconds(0.25);
    EXPECT_NEAR(anim->transform().localEulerAngles().z, -4, 0.1);
    EXPECT_NEAR(anim->transform().localPosition().y, 1, 0.05);
    // Clearing the track gives the offset back to its rest value on the next frame instead of
    // leaving it at 1.
    anim->state().ClearTrack(1);
    Frames(1);
    EXPECT_NEAR(anim->transform().localPosition().y, 0, 1e-5);
}

TEST_F(AnimationStateTest, StartAnimationPlaysFromWaking) {
    GameObject* obj = world.CreateGameObject("Scraper");
    // Inactive while it is set up, so the component wakes only after its set and start animation
    // are in place. The entry is there as soon as the object is activated, before any frame.
    obj->SetActive(false);
    auto* anim = obj->AddComponent<SkeletonAnimation>();
    anim->animationSet = &set;
    anim->startAnimation = "idle";
    obj->SetActive(true);
    ASSERT_NE(anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(anim->state().GetCurrent(0)->loop);
}

}  // namespace
}  // namespace engine
