/*
 * Checks that prefab and scene JSON turns into objects in a World, and that faulty content is
 * reported and not built. The fixture makes a content folder in the system's temp directory and
 * points the shared Resources at it; Write puts files there and Problems returns what the checker
 * says about a prefab. Other tests build for real, through Instantiate, LoadScene or the
 * SceneManager. Layers and scene indices come from the project settings, so these are loaded
 * first, and again by the tests that need a second scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeBuilder.h"

namespace fs = std::filesystem;

enum class Mood { HAPPY, SAD };
// The names follow the order of the enum values: content may give a number instead of a name, and
// error messages list the names in this order.
ENUM_NAMES(Mood, "HAPPY", "SAD");

// A component with a field of every kind content can set.
class Holder final : public engine::Component {
    COMPONENT_TYPE(Holder)
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::HAPPY;
    engine::Vec3 point;
    engine::Color tint;
    std::vector<int> numbers;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Holder> peer;
    std::vector<engine::Ref<engine::Transform>> spots;
    const engine::Prefab* spawn = nullptr;
    std::vector<std::string>* awakeLog = nullptr;
    // Notes whether content was already in place when Awake ran. A resolved target or a nonzero
    // count will do, as both are empty in a fresh Holder, so a test has to set at least one of
    // them.
    void Awake() override { awakeSeen = target.get() != nullptr || count != 0; }
    bool awakeSeen = false;
};

// These names are the keys content uses, and a key that is not listed is reported as an unknown
// field. awakeSeen is left out, so JSON cannot set it.
DEFINE_COMPONENT(Holder) {
    t.Field("count", &Holder::count);
    t.Field("speed", &Holder::speed);
    t.Field("flag", &Holder::flag);
    t.Field("label", &Holder::label);
    t.Field("mood", &Holder::mood);
    t.Field("point", &Holder::point);
    t.Field("tint", &Holder::tint);
    t.Field("numbers", &Holder::numbers);
    t.Field("target", &Holder::target);
    t.Field("peer", &Holder::peer);
    t.Field("spots", &Holder::spots);
    t.Field("spawn", &Holder::spawn);
}

namespace {
struct ContentLoaderTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("content_test_" + std::to_string(::getpid()));
    engine::World world;

    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(root);
        Write("project.json", R"({"scenes": ["scenes/main"], "layers": ["Default", "Instrument"], "sortingLayers": ["Default"]})");
        // Has to come before Load, which is given no path and needs to know where the project file
        // is.
        engine::Resources::Get().SetContentRoot(root);
        std::string error;
        ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
        // Drops what was loaded before. Tests that write the same file several times would
        // otherwise get the first version back.
        engine::Resources::Get().Clear();
    }
    std::vector<std::string> Problems(const std::string& prefabPath) {
        std::vector<std::string> errors;
        engine::ContentLoader::CheckPrefab(world, prefabPath, errors);
        return errors;
    }
};
}  // namespace

TEST_F(ContentLoaderTest, FieldsAndReferencesAreSetBeforeAwake) {
    // Has to exist because Thing names it in "spawn"; a missing prefab there is an error.
    Write("prefabs/Small.json", R"({"name": "Small"})");
    // The references are chosen to be awkward: the two Holders point at each other, "kid" is used
    // before the child appears, and "root" names the object that holds the component, whose id
    // comes after its components. They can be resolved only once the whole tree exists.
    Write("prefabs/Thing.json", R"({
      "name": "Thing", "layer": "Instrument", "tag": "Tooth", "position": [1, 2, 0], "rotation": 30, "scale": 2,
      "components": [{"type": "Holder", "id": "main", "count": 3, "speed": 1.5, "flag": true, "label": "hi",
        "mood": "SAD", "point": [1, 2, 3], "tint": "#ff000080", "numbers": [4, 5], "target": "kid",
        "peer": "other", "spots": ["kid", "root"], "spawn": "Small"}],
      "id": "root",
      "children": [{"name": "Kid", "id": "kid", "active": false,
                    "components": [{"type": "Holder", "id": "other", "peer": "main"}]}]
    })");
    const auto* prefab = engine::Resources::Get().Load<engine::Prefab>("Thing");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* obj = engine::ContentLoader::Instantiate(*prefab);
    ASSERT_NE(obj, nullptr);
    auto* h = obj->GetComponent<Holder>();
    EXPECT_TRUE(h->awakeSeen);
    // "Instrument" is the second name in the project's layer list, so its index is 1.
    EXPECT_EQ(obj->layer, 1);
    EXPECT_EQ(obj->tag, "Tooth");
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 2);
    // A single number for rotation turns the object about z.
    EXPECT_FLOAT_EQ(obj->transform().localEulerAngles().z, 30);
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->mood, Mood::SAD);
    EXPECT_EQ(h->point, (engine::Vec3{1, 2, 3}));
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->numbers, (std::vector<int>{4, 5}));
    engine::Transform* kid = obj->transform().Find("Kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->gameObject().activeSelf());
    // An object id fills a reference to the object, while "other" below is the id of a component.
    // The child is inactive, which does not keep it from being built or referred to.
    EXPECT_EQ(h->target.get(), &kid->gameObject());
    EXPECT_EQ(h->peer.get(), kid->gameObject().GetComponent<Holder>());
    EXPECT_EQ(kid->gameObject().GetComponent<Holder>()->peer.get(), h);
    ASSERT_EQ(h->spots.size(), 2u);
    // A Transform reference also takes an object's id, here that of the prefab's own root.
    EXPECT_EQ(h->spots[1].get(), &obj->transform());
    ASSERT_NE(h->spawn, nullptr);
    EXPECT_EQ(h->spawn->path, "Small");
}

TEST_F(ContentLoaderTest, NestedPrefabInstancesTakeOverrides) {
    Write("prefabs/Tooth.json", R"({"name": "Tooth", "components": [{"type": "Holder", "count": 1}],
                                    "children": [{"name": "Shine", "components": [{"type": "Holder"}]}]})");
    // Keys under "overrides" are paths inside the nested prefab: the empty one is its root,
    // "Shine" the child of that name. Within a path come object settings such as "active", and
    // components by type name.
    Write("prefabs/Mouth.json", R"({"name": "Mouth", "components": [{"type": "Holder", "target": "t2"}], "children": [
        {"prefab": "Tooth", "name": "T1", "position": [1, 0, 0]},
        {"prefab": "Tooth", "name": "T2", "id": "t2", "overrides": {"": {"Holder": {"count": 7}},
                                                                  "Shine": {"active": false, "Holder": {"label": "x"}}}}]})");
    const auto* prefab = engine::Resources::Get().Load<engine::Prefab>("Mouth");
    engine::GameObject* mouth = engine::ContentLoader::Instantiate(*prefab);
    ASSERT_NE(mouth, nullptr);
    auto* t1 = mouth->transform().Find("T1");
    auto* t2 = mouth->transform().Find("T2");
    ASSERT_TRUE(t1 && t2);
    EXPECT_FLOAT_EQ(t1->localPosition().x, 1);
    // T1 comes from the same prefab without overrides and keeps count 1, so T2's changes must
    // apply to that instance alone and not to the loaded prefab.
    EXPECT_EQ(t1->gameObject().GetComponent<Holder>()->count, 1);
    EXPECT_EQ(t2->gameObject().GetComponent<Holder>()->count, 7);
    EXPECT_FALSE(t2->Find("Shine")->gameObject().activeSelf());
    EXPECT_EQ(t2->Find("Shine")->gameObject().GetComponent<Holder>()->label, "x");
    // The id is given where Tooth is placed, not inside Tooth, and leads to the root of that
    // instance.
    EXPECT_EQ(mouth->GetComponent<Holder>()->target.get(), &t2->gameObject());
}

TEST_F(ContentLoaderTest, EveryProblemNamesTheFileAndThePathInside) {
    struct Case {
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "prefabs/Bad.json: .components[0]: unknown component \"Nope\""},
        {R"({"components": [{"type": "Holder", "cuont": 1}]})", "prefabs/Bad.json: .components[0].cuont: unknown field \"cuont\" of Holder"},
        {R"({"components": [{"type": "Holder", "count": "three"}]})", "prefabs/Bad.json: .components[0].count: expected an integer, got a string"},
                {R"({"children": [{"components": [{"type": "Holder", "target": "ghost"}]}]})", "prefabs/Bad.json: .children[0].components[0].target: no object with id \"ghost\" in this file"},
        {R"({"components": [{"type": "Holder", "spawn": "Missing"}]})", "prefabs/Bad.json: .components[0].spawn: prefabs/Missing.json: missing file"},
        {R"({"layer": "Lava"})", "prefabs/Bad.json: .layer: unknown layer \"Lava\""},
        {R"({"name": 5, "children": [{"name": ["x"]}]})", "prefabs/Bad.json: .children[0].name: expected a string"},
        {R"({"prefab": "Bad"})", "prefabs/Bad.json: .prefab: prefabs nest too deep (a prefab that contains itself?)"},
        {"{\n  \"name\": \"x\",\n  oops\n}", "prefabs/Bad.json: bad JSON at line 3, column 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Write("prefabs/Bad.json", c.body);
        auto problems = Problems("Bad");
        // Has to stop the test if the list is empty, since front() is read below for the failure
        // text.
        ASSERT_FALSE(problems.empty());
        // The message only has to be among those reported, so a body may cause others too.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end()) << problems.front();
    }
    EXPECT_EQ(Problems("NotThere"), (std::vector<std::string>{"prefabs/NotThere.json: missing file"}));
}

// A value the field's type cannot hold would wrap, turn infinite or name no member: each is one
// message, the values at the ends of the range are taken, and the rest of the file is still read.
TEST_F(ContentLoaderTest, ANumberOutsideItsFieldsRangeIsOneMessageAndTheEndsAreTaken) {
    // The ends of a 32-bit int. The float limits below are the largest finite float written out as
    // a double.
    const std::string kInt = "must be from -2147483648 to 2147483647, got ";
    const std::string kFloat = "must be a number from -3.4028234663852886e+38 to 3.4028234663852886e+38, got ";
    struct Case {
        const char* field;
        std::string expected;  // empty: taken
    };
    // The values show different ways to go wrong: 4294967296 would wrap to 0 in 32 bits,
    // 18446744073709551615 fills an unsigned 64-bit number and would read as -1 if taken as
    // signed, and 1e39 fits a double but not a float. An enum takes a number only if it has a
    // member for it, here 0 or 1.
    const Case cases[] = {
        {R"("count": 2147483647)", ""},
        {R"("count": -2147483648)", ""},
        {R"("count": 2147483648)", ".count: " + kInt + "2147483648"},
        {R"("count": -2147483649)", ".count: " + kInt + "-2147483649"},
        {R"("count": 18446744073709551615)", ".count: " + kInt + "18446744073709551615"},
        {R"("numbers": [1, 4294967296])", ".numbers[1]: " + kInt + "4294967296"},
        {R"("speed": 3.4e38)", ""},
        {R"("speed": -1e39)", ".speed: " + kFloat + "-1e+39"},
        {R"("point": [1, 1e300, 0])", ".point[1]: " + kFloat + "1e+300"},
        {R"("tint": [0, 1e39, 0])", ".tint: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got a list"},
        {R"("mood": 1)", ""},
        {R"("mood": 2)", ".mood: must be from 0 to 1 (HAPPY, SAD), got 2"},
        {R"("mood": -1)", ".mood: must be from 0 to 1 (HAPPY, SAD), got -1"},
        {R"("mood": "GRUMPY")", ".mood: unknown name \"GRUMPY\" (known: HAPPY, SAD)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Write("prefabs/Bad.json", std::string(R"({"components": [{"type": "Holder", )") + c.field + "}]}");
        std::vector<std::string> expected;
        if (!c.expected.empty()) expected.push_back("prefabs/Bad.json: .components[0]" + c.expected);
        // Compares the whole list, so a second message about the same value fails as well, and so
        // does any message where the value should be taken.
        EXPECT_EQ(Problems("Bad"), expected);
    }
    Write("prefabs/Bad.json", R"({"components": [{"type": "Holder", "count": 2147483648, "mood": 7, "speed": 1e39}]})");
    // One message for each of the three bad fields: reading goes on after the first problem.
    EXPECT_EQ(Problems("Bad").size(), 3u);
}

TEST_F(ContentLoaderTest, APrefabWithAProblemBuildsNothing) {
    // A fraction is not accepted for an int field, and not rounded either.
    Write("prefabs/Bad.json", R"({"name": "Bad", "components": [{"type": "Holder", "count": 1.5}]})");
    size_t before = world.roots().size();
    EXPECT_EQ(engine::ContentLoader::Instantiate(*engine::Resources::Get().Load<engine::Prefab>("Bad")), nullptr);
    // A failed Instantiate must not leave a half-built root in the world.
    EXPECT_EQ(world.roots().size(), before);
}

TEST_F(ContentLoaderTest, SceneRootsReferToEachOtherAndWakeInOrder) {
    // A refers to B, which comes later in the list, so references wait until all the roots are
    // built. B being inactive makes no difference to that.
    Write("scenes/main.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Holder", "target": "b"}]},
        {"name": "B", "id": "b", "active": false}]})");
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::ContentLoader::LoadScene(world, "scenes/main", errors)) << errors.front();
    ASSERT_EQ(world.roots().size(), 2u);
    EXPECT_EQ(world.roots()[0]->GetComponent<Holder>()->target.get(), world.roots()[1]);
    EXPECT_TRUE(world.roots()[0]->activeInHierarchy());
    EXPECT_FALSE(world.roots()[1]->activeSelf());
}

// An asynchronous load: the new scene is built one root a frame, asleep, while the current one goes
// on; then it replaces the current scene all at once, its references resolved and woken in order.
TEST_F(ContentLoaderTest, AnAsynchronousLoadBuildsOneRootAFrameAsleepThenReplacesTheScene) {
    Write("project.json", R"({"scenes": ["scenes/old", "scenes/main"], "layers": ["Default"], "sortingLayers": ["Default"]})");
    Write("scenes/old.json", R"({"objects": [{"name": "Old"}, {"name": "Kept"}]})");
    Write("scenes/main.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Holder", "target": "c"}]},
        {"name": "B"},
        {"name": "C", "id": "c"}]})");
    std::string error;
    // SetUp has loaded a project with a single scene; index 1 exists only after this second Load.
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    auto& scenes = world.System<engine::SceneManager>();
    std::vector<std::string> errors;
    ASSERT_TRUE(scenes.LoadScene(0, errors));
    // Marked to outlive the scene, so that the swap can be seen to take Old and leave Kept.
    world.DontDestroyOnLoad(world.FindRoot("Kept"));

    auto op = scenes.LoadSceneAsync(1);
    // The scene has three roots and one is built in each frame, so progress grows by thirds.
    const float progress[] = {1 / 3.0f, 2 / 3.0f, 1};
    for (float expected : progress) {
        world.Step(1 / 60.0f);
        EXPECT_FLOAT_EQ(op->progress, expected);
        // Still false at progress 1: all the roots are built by then, but the swap waits for the
        // next Step.
        EXPECT_FALSE(op->isDone);
        EXPECT_EQ(scenes.activeSceneIndex(), 0);
        // Until the swap both scenes are in the world, so a lookup by name can already find a root
        // of the new one.
        ASSERT_NE(world.FindRoot("Old"), nullptr);
        ASSERT_NE(world.FindRoot("A"), nullptr);
        EXPECT_FALSE(world.FindRoot("A")->activeInHierarchy()) << "asleep until the scene is complete";
        // The Holder on A exists but sleeps, and a search by type skips it.
        EXPECT_EQ(world.FindObjectOfType<Holder>(), nullptr);
    }
    // The fourth Step makes the swap: Old goes, the new roots wake, and the active index changes.
    world.Step(1 / 60.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    EXPECT_EQ(world.FindRoot("Old"), nullptr);
    EXPECT_NE(world.FindRoot("Kept"), nullptr);
    Holder* holder = world.FindObjectOfType<Holder>();
    ASSERT_NE(holder, nullptr);
    // C was built two frames after A, so this reference could not be filled in when A was made.
    EXPECT_EQ(holder->target.get(), world.FindRoot("C"));
    // A's count is 0, so here awakeSeen can only come from the target.
    EXPECT_TRUE(holder->awakeSeen) << "references are set before Awake";
}

TEST_F(ContentLoaderTest, AnAsynchronousLoadOfABrokenSceneReportsItAndKeepsTheCurrentOne) {
    Write("project.json", R"({"scenes": ["scenes/old", "scenes/main"], "layers": ["Default"], "sortingLayers": ["Default"]})");
    Write("scenes/old.json", R"({"objects": [{"name": "Old"}]})");
    Write("scenes/main.json", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Holder", "target": "nobody"}]}]})");
    std::string error;
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    auto& scenes = world.System<engine::SceneManager>();
    std::vector<std::string> errors, reported;
    ASSERT_TRUE(scenes.LoadScene(0, errors));
    // Set before the load starts, because the failure arrives during a later Step and not from
    // LoadSceneAsync itself. The handler holds a reference to reported, so no Step may run once
    // this test has returned.
    scenes.onLoadFailed = [&reported](const std::vector<std::string>& e) { reported = e; };
    auto op = scenes.LoadSceneAsync(1);
    // Two roots and the swap would need three Steps, so five are enough for the load to have
    // succeeded or failed.
    for (int i = 0; i < 5; ++i) world.Step(1 / 60.0f);
    // After a failure isDone stays false. Code that waits for it alone would go on waiting, so the
    // news has to be taken from onLoadFailed.
    EXPECT_FALSE(op->isDone);
    ASSERT_FALSE(reported.empty());
    // The message gives the scene file and the position in its list: objects[1] is B, whose target
    // names nobody.
    EXPECT_NE(reported.front().find("scenes/main.json: objects[1]"), std::string::npos) << reported.front();
    EXPECT_NE(world.FindRoot("Old"), nullptr);
    // A has no fault of its own, but goes with the rest.
    EXPECT_EQ(world.FindRoot("A"), nullptr) << "nothing of the broken scene is kept";
    EXPECT_EQ(scenes.activeSceneIndex(), 0);
}
