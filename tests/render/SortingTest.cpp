// World draw order: sorting layer, then sorting order, then scene order (depth first, siblings in order).
#include <gtest/gtest.h>

#include <map>

#include "RenderContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class SortingTest : public ::testing::Test {
protected:
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, GameObject* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite.get());
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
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
    hidden->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SortingTest, DrawnAboveAgreesWithTheDrawOrder) {
    std::vector<SpriteRenderer*> all{Add("x", "Front", 0), Add("y", "Default", 3), Add("z", "Default", 3),
                                     Add("w", "Back", 9)};
    auto order = world.System<RenderSystem>().SortedRenderers();
    std::map<const Renderer*, size_t> position;
    for (size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
    for (SpriteRenderer* a : all) {
        for (SpriteRenderer* b : all) {
            if (a == b) continue;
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
    for (GameObject* go : {&top->gameObject(), &later->gameObject(), holder}) go->AddComponent<CircleCollider2D>();

    auto& physics = world.System<PhysicsSystem>();
    std::vector<std::string> names;
    for (Collider2D* c : physics.OverlapPointAll({0, 0})) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"holder", "top", "later in scene"}));
}

}  // namespace
}  // namespace engine
