/*
 * Times the loading screen with a single sequence and moves the icon along with the bar.
 * LoadingScreen picks the duration, and at its end DoneLoading tells UIManager before hiding the
 * screen. ShowProgress draws the same picture from a given share, without tweens or timing.
 */
#include "game/screens/Loading.h"

#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/screens/UIManager.h"

DEFINE_COMPONENT(Loading) {
    t.Field("_loadingProgress", &Loading::_loadingProgress);
    t.Field("_loadingAnim", &Loading::_loadingAnim);
}

void Loading::LoadingScreen(float minTime, float maxTime) {
    // The active sequence doubles as the sign that loading is under way.
    if (_sequence.IsActive()) return;
    gameObject().SetActive(true);
    engine::World& world = gameObject().world();
    _loadingTime = world.random().Range(minTime, maxTime);
    auto& tweens = world.System<engine::TweenManager>();
    engine::Image* bar = _loadingProgress.get();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    if (bar) {
        bar->SetFillAmount(0);
        _sequence.Append(engine::DOFillAmount(tweens, *bar, 1, _loadingTime));
    } else {
        // Without a bar the wait is just as long, so DoneLoading is still reached.
        _sequence.AppendInterval(_loadingTime);
    }
    _sequence.OnComplete([this] { DoneLoading(); });

    engine::GameObject* icon = _loadingAnim.get();
    if (!icon || !bar) return;
    engine::Transform& run = icon->transform();
    tweens.Kill(&run);
    // The icon's x is measured from the bar's centre: a bar 400 wide takes it from -200 to 200.
    float half = bar->rectTransform()->rect().width / 2;
    run.SetLocalPosition({-half, run.localPosition().y, 0});
    engine::DOLocalMoveX(tweens, run, half, _loadingTime);
}

void Loading::DoneLoading() {
    UIManager::Instance()->DoneLoading();
    gameObject().SetActive(false);
}

void Loading::ShowProgress(float share) {
    engine::Image* bar = _loadingProgress.get();
    if (!bar) return;
    bar->SetFillAmount(share);
    if (engine::GameObject* icon = _loadingAnim.get()) {
        float width = bar->rectTransform()->rect().width;
        engine::Transform& run = icon->transform();
        // Same ends as the animated run: at width 400, a share of 0.25 gives -100.
        run.SetLocalPosition({width * (share - 0.5f), run.localPosition().y, 0});
    }
}
