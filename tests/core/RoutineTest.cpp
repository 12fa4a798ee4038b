/*
 * Checks when coroutines and delayed calls resume, stop and end with their owner. The fixture
 * gives a test one object with a Recorder to own the routines, and Steps advances the world in
 * frames of 1/60 s, so waits can be counted in frames. Routines report through a local log or
 * counter, while calls made by method name show up as Ping entries in Recorder's process-wide log,
 * which the tests that read it empty first.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/World.h"

using engine::Routine;
using engine::World;

namespace {

// Logs a tick before each wait and "end" after the last one. The coroutine keeps a reference to
// log and not a copy, so the vector must live as long as the routine can be resumed.
Routine Ticker(std::vector<std::string>& log, double seconds, bool real, int times) {
    for (int i = 0; i < times; ++i) {
        log.push_back("tick");
        if (real) co_await engine::WaitForSecondsRealtime(seconds);
        else co_await engine::WaitForSeconds(seconds);
    }
    log.push_back("end");
}

// Counts its own runs and never finishes by itself, so it ends only when it is stopped from
// outside or its owner goes.
Routine Frames(int& count) {
    for (;;) {
        ++count;
        co_await engine::NextFrame();
    }
}

struct RoutineTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    World world;
    // Members are initialised in the order declared: world has to come before obj, and obj before
    // owner.
    engine::GameObject* obj = world.CreateGameObject("o");
    Recorder* owner = obj->AddComponent<Recorder>();
    std::vector<std::string> log;
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenFollowsGameTime) {
    auto h = owner->StartCoroutine(Ticker(log, 0.5, false, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
    // The 0.5 s wait is 30 frames: 29 leave it waiting and the next one resumes it.
    Steps(29);
    EXPECT_EQ(log.size(), 1u);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick"}));
    Steps(30);
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    owner->StartCoroutine(Ticker(log, 0.5, false, 1));
    std::vector<std::string> realLog;
    owner->StartCoroutine(Ticker(realLog, 0.5, true, 1));
    world.time().timeScale = 0;
    // Two seconds of frames pass. The real-time wait counts them unscaled and ends, while the
    // game-time wait gets no nearer its end.
    Steps(120);
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(realLog, (std::vector<std::string>{"tick", "end"}));
    world.time().timeScale = 1;
    Steps(30);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    int count = 0;
    owner->StartCoroutine(Frames(count));
    EXPECT_EQ(count, 1);
    Steps(3);
    // One run inside StartCoroutine plus one for each of the three Steps.
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, StoppingEndsTheRoutineAtItsWait) {
    auto h = owner->StartCoroutine(Ticker(log, 0.1, false, 100));
    h.Stop();
    Steps(60);
    // A 0.1 s wait is about 6 frames, so 60 frames would have brought many more ticks. "end" is
    // missing too: the code after the wait never runs.
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
    int count = 0;
    auto h = owner->StartCoroutine(Frames(count));
    obj->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Activating the object again does not bring the routine back, so count keeps the 1 from its
    // start.
    obj->SetActive(true);
    Steps(2);
    EXPECT_EQ(count, 1);

    auto h2 = owner->StartCoroutine(Frames(count));
    world.Destroy(obj);
    EXPECT_FALSE(h2.IsRunning());
    Steps(2);
}

TEST_F(RoutineTest, RoutineStoppingItselfOrDestroyingItsOwnerIsSafe) {
    struct SelfStopper final : engine::Component {
        const engine::ComponentType& componentType() const override {
            static const engine::ComponentType type{"SelfStopper", nullptr, nullptr, {}, {}};
            return type;
        }
        engine::RoutineHandle handle;
        int runs = 0;
        Routine Body(bool destroyOwner) {
            for (;;) {
                ++runs;
                if (destroyOwner) gameObject().world().Destroy(&gameObject());
                else if (runs == 2) handle.Stop();  // the handle is assigned once the first run has returned
                co_await engine::NextFrame();
            }
        }
    };
    auto* s = obj->AddComponent<SelfStopper>();
    s->handle = s->StartCoroutine(s->Body(false));
    Steps(3);
    // The first run is inside StartCoroutine, the second in the first Step, where it stops itself;
    // the other two Steps add nothing.
    EXPECT_EQ(s->runs, 2);
    EXPECT_FALSE(s->handle.IsRunning());

    s->runs = 0;
    s->handle = s->StartCoroutine(s->Body(true));
    // The routine destroyed its owner during its first run, before StartCoroutine returned, so the
    // handle comes back already ended. Reading s is still allowed because destroyed objects keep
    // their memory until the frame ends; after the Steps below it is not.
    EXPECT_FALSE(s->handle.IsRunning());
    Steps(3);
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectNeverRuns) {
    obj->SetActive(false);
    auto h = owner->StartCoroutine(Ticker(log, 0.1, false, 1));
    // The routine object is made before StartCoroutine sees it, so the empty log also shows that
    // its body does not begin on creation.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DelayedCallsRunByNameAndSurviveDeactivationButNotDestruction) {
    Recorder::Log().clear();
    owner->tagName = "o";
    owner->Invoke("Ping", 0.25f);
    EXPECT_TRUE(owner->IsInvoking("Ping"));
    obj->SetActive(false);
    // 0.25 s is 15 frames, with one to spare. The object is inactive throughout, which would have
    // ended a coroutine but leaves this call standing.
    Steps(16);
    EXPECT_EQ(std::count(Recorder::Log().begin(), Recorder::Log().end(), "o.Ping"), 1);
    EXPECT_FALSE(owner->IsInvoking("Ping"));

    owner->Invoke("Ping", 0.1f);
    owner->CancelInvoke("Ping");
    // Asked for again after the cancel, so that Destroy has a pending call to drop.
    owner->Invoke("Ping", 0.1f);
    world.Destroy(obj);
    // Emptied after Destroy, whose own hooks have just been logged.
    Recorder::Log().clear();
    Steps(20);
    EXPECT_TRUE(Recorder::Log().empty());
}

// Calls due in the same frame run in the order they were asked for, whoever asked; none runs early.
TEST_F(RoutineTest, DelayedCallsDueInOneFrameRunInTheOrderScheduledAndNoneRunsEarly) {
    // The delayed calls among everything the recorders logged since the last look.
    auto pings = [] {
        std::vector<std::string> calls;
        for (const std::string& line : Recorder::Log())
            if (line.ends_with(".Ping")) calls.push_back(line);
        Recorder::Log().clear();
        return calls;
    };
    Recorder::Log().clear();
    auto* second = world.CreateGameObject("b")->AddComponent<Recorder>();
    auto* third = world.CreateGameObject("c")->AddComponent<Recorder>();
    second->tagName = "b";
    third->tagName = "c";
    owner->tagName = "a";
    // The order b, a, c differs from the order of creation, a, b, c, so running the calls owner by
    // owner would fail the check.
    second->Invoke("Ping", 0.1f);
    owner->Invoke("Ping", 0.1f);
    third->Invoke("Ping", 0.1f);
    Steps(5);  // 0.083 s
    EXPECT_TRUE(pings().empty());
    Steps(2);  // 0.117 s
    EXPECT_EQ(pings(), (std::vector<std::string>{"b.Ping", "a.Ping", "c.Ping"}));

    Recorder::Log().clear();
    owner->Invoke("Ping", 0.25f);
    // The call is due at frame 15. The looks at frames 12, 14 and 16 stay clear of that frame,
    // where rounding could decide.
    Steps(12);  // 0.2 s
    EXPECT_TRUE(pings().empty()) << "ran at 0.2 s";
    Steps(2);  // 0.233 s
    EXPECT_TRUE(pings().empty()) << "ran at 0.233 s";
    Steps(2);  // 0.267 s
    EXPECT_EQ(pings(), (std::vector<std::string>{"a.Ping"}));
}

TEST_F(RoutineTest, UnknownDelayedCallIsIgnored) {
    owner->Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(owner->IsInvoking("NoSuchMethod"));
    Steps(10);
}
