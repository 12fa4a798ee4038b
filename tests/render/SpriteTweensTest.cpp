/*
 * Checks that fade and colour tweens move a sprite renderer's tint as the world steps, and that
 * the tween manager lets go of them when killed by target or when the renderer's object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TEST(SpriteTweensTest, FadeAndColourMoveTheTintAndDieWithTheRenderer) {
    World world;
    auto& tweens = world.System<TweenManager>();
    auto* r = world.CreateGameObject("glow")->AddComponent<SpriteRenderer>();
    r->SetColor({1, 0, 0, 1});
    DOFade(tweens, *r, 0, 1).SetEase(Ease::Linear);
    // Thirty steps of 1/60 s are half of the one-second linear fade, so alpha goes from 1 to 0.5.
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.0f);
    EXPECT_NEAR(r->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(r->color().r, 1) << "a fade leaves the colour";

    EXPECT_EQ(tweens.Kill(r), 1) << "the renderer is the target";
    DOColor(tweens, *r, {0, 0, 1, 1}, 0.5f);
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.0f);
    EXPECT_EQ(r->color(), (Color{0, 0, 1, 1}));

    DOFade(tweens, *r, 0, 1);
    world.Destroy(&r->gameObject());
    world.Step(1 / 60.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
