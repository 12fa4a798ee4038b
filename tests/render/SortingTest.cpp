// World draw order: sorting layer, then sorting order, then scene order (depth first, siblings in order).
#include <gtest/gtest.h>

#include <map>

#include "RenderContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class SortingTest : public ::testing::Test {
protected:
    // Without a parent the object becomes a root of the scene. Objects land in scene order as they
    // are added, so the order of the Add calls is part of what a test sets up.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, GameObject* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite.get());
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    // The list runs from back to front: the first name is drawn first and the last one ends up on
    // top.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const Renderer* r : world.System<RenderSystem>().SortedRenderers()) names.push_back(r->gameObject().name);
        return names;
    }

    test::RenderContent content;
    World world;
    std::unique_ptr<Sprite> sprite =
        Sprite::FromTexture("white", std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255)));
};

// The layer outweighs the order: "back" with 50 comes first and "front" with -5 last. The three
// Default objects at order 0 fall back to scene order, where "child" precedes "after parent"
// because a parent's children come before its next sibling. The unknown layer counts as Default,
// so its order 1 places it between those at 0 and the one at 100.
TEST_F(SortingTest, LayerThenOrderThenSceneOrder) {
    Add("front", "Front", -5);
    Add("default high", "Default", 100);
    GameObject* parent = &Add("parent", "Default", 0)->gameObject();
    Add("child", "Default", 0, parent);
    Add("back", "Back", 50);
    Add("after parent", "Default", 0);
    Add("unknown layer", "NoSuchLayer", 1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back", "parent", "child", "after parent", "unknown layer",
                                                     "default high", "front"}));
}

TEST_F(SortingTest, SiblingIndexAndActivityCount) {
    GameObject* root = world.CreateGameObject("root");
    Add("a", "Default", 0, root);
    SpriteRenderer* b = Add("b", "Default", 0, root);
    SpriteRenderer* hidden = Add("hidden", "Default", 0, root);
    SpriteRenderer* disabled = Add("disabled", "Default", 0, root);
    // Two separate ways to drop out of drawing: an inactive object and a disabled component on an
    // active object.
    hidden->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    // b was added after a, so only the sibling index can put it first in the result.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SortingTest, DrawnAboveAgreesWithTheDrawOrder) {
    // y and z share layer and order, so that pair is decided by scene order alone; the other pairs
    // differ in layer.
    std::vector<SpriteRenderer*> all{Add("x", "Front", 0), Add("y", "Default", 3), Add("z", "Default", 3),
                                     Add("w", "Back", 9)};
    auto order = world.System<RenderSystem>().SortedRenderers();
    std::map<const Renderer*, size_t> position;
    for (size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
    for (SpriteRenderer* a : all) {
        for (SpriteRenderer* b : all) {
            if (a == b) continue;
            // A later position in the sorted list means drawn on top, and both directions of each
            // pair are checked.
            EXPECT_EQ(Renderer::DrawnAbove(*a, *b), position[a] > position[b])
                << a->gameObject().name << " over " << b->gameObject().name;
        }
    }
}

TEST_F(SortingTest, APointQueryFindsTheColliderDrawnOnTop) {
    world.System<RenderSystem>();  // installs the draw order for the trigger areas
    SpriteRenderer* top = Add("top", "Front", 0);
    SpriteRenderer* later = Add("later in scene", "Default", 0);
    // The collider sits on the parent, the picture on a child.
    GameObject* holder = world.CreateGameObject("holder");
    Add("picture", "Front", 1, holder);
    // The circles are all centred on the origin, so the query hits all three. The holder has no
    // renderer of its own and is ranked by its child's picture: Front with order 1 beats "top" at
    // Front 0. The result lists the topmost first, the reverse of the draw order.
    for (GameObject* go : {&top->gameObject(), &later->gameObject(), holder}) go->AddComponent<CircleCollider2D>();

    auto& physics = world.System<PhysicsSystem>();
    std::vector<std::string> names;
    for (Collider2D* c : physics.OverlapPointAll({0, 0})) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"holder", "top", "later in scene"}));
}

// Touch areas are larger than their pictures, so they overlap: the finger takes the thing whose
// picture is nearer, whichever is drawn on top; on a picture, that picture's thing.
TEST_F(SortingTest, WhereTouchAreasOverlapThePointQueryTakesTheNearerPicture) {
    world.System<RenderSystem>();
    Sprite unit;
    unit.size = {Sprite::kPixelsPerUnit, Sprite::kPixelsPerUnit};  // 1 x 1 units around its centre
    // Replaces the fixture's sprite with the one-unit picture and adds a touch area reaching one
    // unit beyond it on each side.
    auto thing = [&](const std::string& name, float x, int order) {
        SpriteRenderer* r = Add(name, "Default", order);
        r->SetSprite(&unit);
        r->transform().SetPosition({x, 0});
        r->gameObject().AddComponent<BoxCollider2D>()->SetSize({3, 3});
    };
    thing("left", 0, 0);         // picture -0.5 to 0.5, touch area -1.5 to 1.5
    thing("right", 1.6f, 1);     // picture 1.1 to 2.1, touch area 0.1 to 3.1, drawn on top
    struct Case {
        float x;
        const char* takes;
    };
    // At 0.7 the left picture's edge is 0.2 away and the right one's 0.4, so left wins although
    // right is drawn on top. At 1.0 the distances are 0.5 and 0.1, so right wins. 0.4 and 1.5 lie
    // on a picture, and -1.2 is inside the left area only.
    const Case cases[] = {{0.4f, "left"}, {0.7f, "left"}, {1.0f, "right"}, {1.5f, "right"}, {-1.2f, "left"}};
    auto& physics = world.System<PhysicsSystem>();
    for (const Case& c : cases) {
        // A height of 0.2 is within both pictures, so only the horizontal distance can decide.
        Collider2D* hit = physics.OverlapPoint({c.x, 0.2f});
        ASSERT_NE(hit, nullptr) << c.x;
        EXPECT_EQ(hit->gameObject().name, c.takes) << "at x = " << c.x;
    }
}

}  // namespace
}  // namespace engine
