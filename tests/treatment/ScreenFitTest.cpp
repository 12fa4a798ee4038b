// The treatment room on screens of other shapes: the view keeps its height and widens or narrows
// with the screen; the patient and the bin follow the aspect factor, the tray shrinks on a taller
// screen so that all of it stays in view.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/treatment/Tray.h"
#include "game/treatment/TrashTray.h"

namespace {
struct ScreenFitTest : TreatmentWorld {
    void TearDown() override {
        TreatmentWorld::TearDown();
        engine::Screen::SetSize(540, 960);
    }
};
}  // namespace

TEST_F(ScreenFitTest, ThePatientAndTheBinFollowTheAspectFactorAndTheTrayStaysInView) {
    const struct {
        int width, height;
        float factor, trayScale, binTravel;
    } cases[] = {
        {1080, 1920, 1, 1, 2.3f},                          // 9:16, the reference
        {1536, 2048, 1.333333f, 1, 3.066666f},             // 3:4: the bin hides about 3.07 units out
        {1170, 2532, 0.821485f, 0.821485f, 1.889415f},     // 9:19.5
        {900, 2100, 0.761905f, 0.761905f, 1.752382f},      // 9:21, the tallest filled
    };
    float referenceScale = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        StartPatient(0);
        float scale = patient->transform().localScale().x;
        if (referenceScale == 0) referenceScale = scale;
        EXPECT_NEAR(scale, referenceScale * c.factor, 1e-5f);

        Tray* tray = scene->_tray->gameObject().GetComponent<Tray>();
        EXPECT_NEAR(tray->transform().localScale().x, c.trayScale, 1e-5f);
        float halfWidth = 5.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
        engine::Vec2 min, max;
        ASSERT_TRUE(engine::Renderer::PictureBounds(tray->gameObject(), min, max));
        EXPECT_GE(min.x, -halfWidth) << "the tray reaches past the left edge";
        EXPECT_LE(max.x, halfWidth) << "the tray reaches past the right edge";

        TrashTray* bin = scene->_trashTray.get();
        bin->Show(true);
        Seconds(0.7);
        float shown = bin->transform().localPosition().x;
        ASSERT_TRUE(engine::Renderer::PictureBounds(bin->gameObject(), min, max));
        EXPECT_GE(min.x, -halfWidth) << "the whole bin shows";
        EXPECT_LT(min.x, -halfWidth + 0.2f) << "just inside the left edge";
        bin->Show(false);
        Seconds(0.5);
        EXPECT_NEAR(shown - bin->transform().localPosition().x, c.binTravel, 1e-4f);
        TearDown();
    }
}
