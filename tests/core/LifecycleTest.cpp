/*
 * Checks when component hooks run as objects are created, activated, stepped and destroyed. The
 * tests build objects in a World of their own, drive them with Step, SetActive and Destroy, and
 * mostly compare the calls that Recorder components write to a log shared by the whole process.
 * That log outlives a test, so the fixture empties it before each one. Small components declared
 * in the tests themselves add or destroy objects from inside a hook, or carry just one kind of
 * frame hook, to check cases that Recorder cannot show.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

using engine::World;

namespace {
struct LifecycleTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    World world;
    void SetUp() override { Recorder::Log().clear(); }
    // Swaps the log for an empty one, so a check has to list all entries since the previous Take,
    // in order. Called alone, it throws away the set-up calls a test does not care about.
    std::vector<std::string> Take() { return std::exchange(Recorder::Log(), {}); }
    Recorder* Add(engine::GameObject* obj, const std::string& name) {
        // Set the name before the object is active so Awake is logged under it.
        bool wasActive = obj->activeSelf();
        obj->SetActive(false);
        auto* r = obj->AddComponent<Recorder>();
        r->tagName = name;
        // For an object that was active under active parents, this is the moment Awake and
        // OnEnable run. Under an inactive parent nothing runs yet, even though activeSelf is true
        // again.
        obj->SetActive(wasActive);
        return r;
    }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    auto* obj = world.CreateGameObject("a");
    Add(obj, "a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Start is held back until the first Step and runs just before the first Update; the second
    // Step shows that it is not repeated.
    world.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    world.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    world.Destroy(obj);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndRunsOnce) {
    auto* parent = world.CreateGameObject("p");
    parent->SetActive(false);
    auto* child = world.CreateGameObject("c", &parent->transform());
    Add(child, "c");
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Off and on again with no Step between: Awake is not repeated, and Start is still owed, so it
    // comes with the Step below.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
    world.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    auto* obj = world.CreateGameObject("a");
    obj->SetActive(false);
    // Added directly and not through Add, so the tag stays "r". The object is inactive at this
    // point, which lets the component be disabled before its Awake.
    auto* r = obj->AddComponent<Recorder>();
    r->SetEnabled(false);
    obj->SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake"}));
    // Enabling the component brings OnEnable at once, while Start, skipped in the earlier Step,
    // runs in the next one.
    r->SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesTheObjectOutAtOnceAndReferencesReadNone) {
    auto* parent = world.CreateGameObject("p");
    auto* child = world.CreateGameObject("c", &parent->transform());
    Add(child, "c");
    engine::Ref<engine::GameObject> ref(child);
    engine::Ref<Recorder> comp(child->GetComponent<Recorder>());
    Take();

    world.Destroy(child);
    // Both references read none straight after Destroy, though the raw pointer can still be read
    // below. Code that keeps an object across frames should hold a Ref and not a pointer.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(child->name, "c");  // memory stays valid until the frame ends
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    // The frame in which the memory goes must not call the hooks a second time.
    world.Step(kFrame);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = world.CreateGameObject("p");
    Add(parent, "p");
    Add(world.CreateGameObject("c", &parent->transform()), "c");
    Take();
    world.Destroy(parent);
    // OnDisable runs from the parent down, OnDestroy from the children up, so a parent's OnDestroy
    // comes after those of its children.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    auto* obj = world.CreateGameObject("a");
    engine::Ref<engine::GameObject> ref(obj);
    world.Destroy(obj, 0.5f);
    world.time().timeScale = 0;
    // A full second of frames passes, twice the delay, but at time scale 0 none of it counts as
    // game time.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.time().timeScale = 1;
    // The delay is 30 frames of 1/60 s. After 29 of them 0.483 s have passed and the object must
    // still be there.
    for (int i = 0; i < 29; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.Step(kFrame);
    // Thirty frames add up to 0.5 s only within float rounding, so one more is stepped, to about
    // 0.517 s, before the object has to be gone.
    world.Step(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner final : engine::Component {
        const engine::ComponentType& componentType() const override {
            static const engine::ComponentType type{"Spawner", nullptr, nullptr, {}, {}};
            return type;
        }
        bool done = false;
        void Update() override {
            // Update runs again in the second Step; without this guard another Recorder would be
            // added there and its Awake would spoil the second check.
            if (done) return;
            done = true;
            auto* r = gameObject().AddComponent<Recorder>();
            r->tagName = "late";
        }
    };
    auto* obj = world.CreateGameObject("a");
    obj->AddComponent<Spawner>();
    world.Step(kFrame);
    // Awake under the default name: the tag is set after AddComponent returns.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    world.Step(kFrame);
    // The new component missed even the LateUpdate of the frame that added it. Its first three
    // frame calls come together here, by now under the tag "late".
    EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesActiveObjectsOnly) {
    auto* a = world.CreateGameObject("a");
    a->AddComponent<Recorder>();
    a->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    auto* b = world.CreateGameObject("b");
    auto* rb = b->AddComponent<Recorder>();
    // The inactive Recorder on a still exists, so getting rb shows that the search passes over it
    // and goes on.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), rb);
}

TEST_F(LifecycleTest, PersistentRootsSurviveASceneReset) {
    auto* keep = world.CreateGameObject("keep");
    auto* child = world.CreateGameObject("child", &keep->transform());
    auto* drop = world.CreateGameObject("drop");
    engine::Ref<engine::GameObject> dropRef(drop);
    world.DontDestroyOnLoad(child);  // marks the root it belongs to
    world.DestroySceneObjects();
    EXPECT_FALSE(dropRef);
    // Marking the child kept the whole tree under keep, while drop, a root of the same scene, was
    // destroyed within the call.
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots()[0], keep);
}

TEST_F(LifecycleTest, AHookDestroyingItsOwnDyingTreeAgainIsIgnored) {
    struct Rebel final : engine::Component {
        const engine::ComponentType& componentType() const override {
            static const engine::ComponentType type{"Rebel", nullptr, nullptr, {}, {}};
            return type;
        }
        engine::GameObject* root = nullptr;
        // Runs while Destroy is still working on root, so this asks for the same tree again from
        // the inside. Were it obeyed, the hooks could call each other without end.
        void OnDisable() override { gameObject().world().Destroy(root); }
        void OnDestroy() override { gameObject().world().Destroy(&gameObject()); }
    };
    auto* parent = world.CreateGameObject("p");
    auto* child = world.CreateGameObject("c", &parent->transform());
    child->AddComponent<Rebel>()->root = parent;
    world.Destroy(parent);
    EXPECT_TRUE(world.roots().empty());
    // Runs on to the end of the frame, when destroyed objects are freed; an object queued twice by
    // the nested calls would do harm here.
    world.Step(kFrame);
}

namespace {
// A frame hook declared once in a base class still counts for the classes built on it.
class Ticker : public engine::Component {
    COMPONENT_TYPE(Ticker)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};
// Declares no Update of its own, so its update flag has to come from Ticker.
class InheritedTicker final : public Ticker {
    COMPONENT_TYPE(InheritedTicker)
};
class LateOnly final : public engine::Component {
    COMPONENT_TYPE(LateOnly)
public:
    void LateUpdate() override {}
};
class NoFrameHooks final : public engine::Component {
    COMPONENT_TYPE(NoFrameHooks)
public:
    // Start runs once and is not a frame hook, so both flags must stay false for this class.
    void Start() override {}
};
}  // namespace

DEFINE_COMPONENT(Ticker) {}
DEFINE_COMPONENT(InheritedTicker) { t.Inherit<Ticker>(); }
DEFINE_COMPONENT(LateOnly) {}
DEFINE_COMPONENT(NoFrameHooks) {}

// The frame loop calls only the components whose class (or a base) has Update or LateUpdate.
TEST_F(LifecycleTest, OnlyComponentsWithTheirOwnFrameHooksAreCalledEachFrame) {
    const struct {
        const engine::ComponentType& type;
        bool update, lateUpdate;
    } cases[] = {
        {Recorder::StaticType(), true, true},
        {Ticker::StaticType(), true, false},
        {InheritedTicker::StaticType(), true, false},
        {LateOnly::StaticType(), false, true},
        {NoFrameHooks::StaticType(), false, false},
    };
    for (const auto& c : cases) {
        // The type name is printed on failure, since all the cases share these two lines.
        EXPECT_EQ(c.type.hasUpdate, c.update) << c.type.name;
        EXPECT_EQ(c.type.hasLateUpdate, c.lateUpdate) << c.type.name;
    }
    auto* ticker = world.CreateGameObject("t")->AddComponent<InheritedTicker>();
    world.Step(kFrame);
    world.Step(kFrame);
    // The flags alone do not show that the loop obeys them: here two Steps must reach the
    // inherited Update twice.
    EXPECT_EQ(ticker->ticks, 2);
}
