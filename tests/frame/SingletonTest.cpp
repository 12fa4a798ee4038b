/*
 * Checks how Singleton resolves Instance: an existing component in the world is used, otherwise an
 * object named after the type is created. Destroy switches lookups off for that type alone.
 * UserData is reset in each new world so that an earlier test's instance is not carried over.
 */
#include <gtest/gtest.h>

#include "engine/data/TypeBuilder.h"
#include "game/frame/UserData.h"

// A manager of the tests' own, so that switching it off does not touch the game's managers.
class QuitProbe final : public Singleton<QuitProbe> {
    COMPONENT_TYPE(QuitProbe)
};
DEFINE_COMPONENT(QuitProbe) {}

TEST(SingletonTest, InstanceFindsOrCreatesOneNamedAfterTheType) {
    engine::World world;
    UserData::Reset();
    UserData* first = UserData::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "UserData");
    EXPECT_EQ(UserData::Instance(), first);
    EXPECT_TRUE(UserData::Exists());
}

TEST(SingletonTest, ADestroyedInstanceIsReplacedByAnotherInTheScene) {
    engine::World world;
    UserData::Reset();
    auto* a = world.CreateGameObject("A")->AddComponent<UserData>();
    auto* b = world.CreateGameObject("B")->AddComponent<UserData>();
    EXPECT_EQ(UserData::Instance(), a);
    world.Destroy(&a->gameObject());
    // Exists does not search the scene: it is false although `b` is there, and the next Instance
    // call adopts `b`.
    EXPECT_FALSE(UserData::Exists());
    EXPECT_EQ(UserData::Instance(), b);
    world.Destroy(&b->gameObject());
    UserData* made = UserData::Instance();
    EXPECT_EQ(made->gameObject().name, "UserData");
}

TEST(SingletonTest, AfterDestroyLookupsYieldNoneForThatTypeOnly) {
    engine::World world;
    UserData::Reset();
    QuitProbe* probe = QuitProbe::Instance();
    ASSERT_NE(probe, nullptr);
    QuitProbe::Destroy();
    EXPECT_EQ(QuitProbe::Instance(), nullptr);
    EXPECT_TRUE(probe->IsAlive());  // the scene object stays
    EXPECT_NE(UserData::Instance(), nullptr);
}
