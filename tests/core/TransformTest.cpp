/*
 * Checks how a Transform combines its position, rotation and scale with those of its parents, and
 * what changes when it moves to another parent. The tests build small trees and compare them with
 * values worked out by hand, mostly within a tolerance because rotation and division leave float
 * rounding. Lookup by path, sibling order, the refusal of cycles and inactive parents are covered
 * as well.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using engine::Vec3;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(TransformTest, WorldPositionFollowsParentTranslationRotationAndScale) {
    engine::World world;
    auto* parent = world.CreateGameObject("p");
    parent->transform().SetLocalPosition({1, 2, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = world.CreateGameObject("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turned 90 degrees (0,
    // 2, 0), moved by (1, 2, 0) it is (1, 4, 0).
    ExpectNear(child->transform().position(), {1, 4, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-4);

    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 0});
    // The same steps backwards: the offset from the parent is (-1, -2, 0), turned back (-2, 1, 0),
    // and halved (-1, 0.5, 0).
    ExpectNear(child->transform().localPosition(), {-1, 0.5f, 0});
}

TEST(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    engine::World world;
    auto* parent = world.CreateGameObject("p");
    parent->transform().SetLocalPosition({3, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* a = world.CreateGameObject("a");
    a->transform().SetLocalPosition({1, 1, 0});
    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().position(), {1, 1, 0});
    // To look unchanged under a parent scaled by 2, the local scale is halved.
    ExpectNear(a->transform().localScale(), {0.5f, 0.5f, 1});

    auto* b = world.CreateGameObject("b");
    b->transform().SetLocalPosition({1, 1, 0});
    b->transform().SetParent(&parent->transform(), false);
    // With false the local values stay and the world ones move: 3 + 2 * 1 = 5 and 0 + 2 * 1 = 2.
    ExpectNear(b->transform().position(), {5, 2, 0});
}

TEST(TransformTest, TheScaleFactorIsDrawnOnTopOfTheLocalScaleAndSurvivesAReparent) {
    engine::World world;
    auto* button = world.CreateGameObject("button");
    auto* label = world.CreateGameObject("label", &button->transform());
    label->transform().SetLocalPosition({1, 0, 0});
    button->transform().SetLocalScale({2, 2, 1});
    button->transform().SetScaleFactor(0.5f);
    ExpectNear(button->transform().localScale(), {2, 2, 1});
    // The factor applies to all three axes, z included: (2, 2, 1) * 0.5 = (1, 1, 0.5).
    ExpectNear(label->transform().lossyScale(), {1, 1, 0.5f});
    ExpectNear(label->transform().position(), {1, 0, 0});

    // Moved under another parent while still shrunk, it is drawn the same size, and back at its
    // own scale once the factor goes.
    auto* panel = world.CreateGameObject("panel");
    panel->transform().SetLocalScale({4, 4, 1});
    button->transform().SetParent(&panel->transform(), true);
    // The drawn size holds with a local scale of 0.5 in x: 4 * 0.5 * the factor 0.5 = 1. With the
    // factor back at 1 that gives 2.
    ExpectNear(button->transform().lossyScale(), {1, 1, 0.5f});
    button->transform().SetScaleFactor(1);
    ExpectNear(button->transform().lossyScale(), {2, 2, 1});
}

TEST(TransformTest, FindSiblingOrderAndCycleGuard) {
    engine::World world;
    auto* root = world.CreateGameObject("root");
    auto* mouth = world.CreateGameObject("Mouth", &root->transform());
    auto* teeth = world.CreateGameObject("Teeth", &mouth->transform());
    auto* second = world.CreateGameObject("Tongue", &mouth->transform());
    EXPECT_EQ(root->transform().Find("Mouth/Teeth"), &teeth->transform());
    EXPECT_EQ(root->transform().Find("Mouth/Lips"), nullptr);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(mouth->transform().GetChild(0), &second->transform());
    // A parent cannot become its own descendant's child.
    root->transform().SetParent(&teeth->transform());
    // The refused call leaves root where it was, without a parent.
    EXPECT_EQ(root->transform().parent(), nullptr);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    engine::World world;
    auto* off = world.CreateGameObject("off");
    off->SetActive(false);
    auto* obj = world.CreateGameObject("obj");
    EXPECT_TRUE(obj->activeInHierarchy());
    obj->transform().SetParent(&off->transform());
    EXPECT_FALSE(obj->activeInHierarchy());
    // The object's own switch is untouched; just the state it gets through its parent has changed.
    EXPECT_TRUE(obj->activeSelf());
}
