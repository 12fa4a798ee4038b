/*
 * Runs the UI tween helpers on an image and a canvas group, and checks their end values and what
 * killing them leaves behind.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace engine::test {
namespace {

class UITweens : public UIFixture {
protected:
    TweenManager& tweens = world.System<TweenManager>();
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage("Timer", canvas, {0, 0}, {100, 100});
};

TEST_F(UITweens, EachHelperReachesItsEndValue) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    DOFade(tweens, *image, 0.25f, 0.5f);
    DOFade(tweens, *group, 0, 0.5f);
    DOFillAmount(tweens, *image, 0.1f, 0.5f);
    // Half a second is 30 frames; the extra one absorbs rounding.
    Frames(31);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.1f);
    DOColor(tweens, *image, {1, 0, 0, 1}, 0.5f);
    Frames(31);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
}

TEST_F(UITweens, KillingTheComponentsTweensStopsThem) {
    DOFillAmount(tweens, *image, 0, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(tweens.Kill(image), 1);
    float stopped = image->fillAmount();
    Frames(60);
    // Halfway through a linear tween from 1 to 0 the fill is about 0.5; the margin allows for a
    // frame's step of 1/60.
    EXPECT_NEAR(stopped, 0.5f, 0.02f);
    EXPECT_EQ(image->fillAmount(), stopped);
}

}  // namespace
}  // namespace engine::test
