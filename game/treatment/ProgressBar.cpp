/*
 * Keeps a running total of finished work in _percent and lets the bar's fill follow it by tween.
 * SetupProgressBar starts a step by zeroing the total, pulsing the hint and choosing the
 * instrument's picture; SetEffect then adds shares, and a tween that completes with the total at
 * the threshold or above plays both completion animations. Those are hidden again by calls
 * scheduled by name.
 */
#include "game/treatment/ProgressBar.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/frame/Configs.h"
#include "game/frame/UserData.h"

DEFINE_COMPONENT(ProgressBar) {
    t.Field("_loadingProgress", &ProgressBar::_loadingProgress);
    t.Field("_smallStepThumbnail", &ProgressBar::_smallStepThumbnail);
    t.Field("_stepHint", &ProgressBar::_stepHint);
    t.Field("_smallStepThumbnailArr", &ProgressBar::_smallStepThumbnailArr);
    t.Field("_brushThumbnailArr", &ProgressBar::_brushThumbnailArr);
    t.Field("_effectDone", &ProgressBar::_effectDone);
    t.Field("_progressEffect", &ProgressBar::_progressEffect);
    // Invoke finds these two by the registered string, so a rename must also reach ShowEffectDone
    // and ShowProgressEffect.
    t.Method("DiscardEffect", &ProgressBar::DiscardEffect);
    t.Method("DiscardProgressEffect", &ProgressBar::DiscardProgressEffect);
}

namespace {
constexpr float kDoneThreshold = 0.95f;

void PlayOnce(const engine::Ref<engine::SkeletonAnimation>& anim, bool isShow) {
    engine::SkeletonAnimation* a = anim.get();
    if (!a) return;
    a->gameObject().SetActive(isShow);
    if (isShow) a->state().SetAnimation(0, "animation", false);
}
}  // namespace

void ProgressBar::Start() {
    // Uses the stored total, not zero, so work reported before Start stays on the bar.
    if (engine::Image* bar = _loadingProgress.get()) bar->SetFillAmount(_percent);
    ShowEffectDone(false);
    ShowProgressEffect(false);
    HintEff();
}

void ProgressBar::SetupProgressBar(int smallStepType) {
    HintEff();
    _fillTween.Kill();
    _percent = 0;
    if (engine::Image* bar = _loadingProgress.get()) bar->SetFillAmount(0);
    SetupSmallStepThumbnail(smallStepType);
}

void ProgressBar::SetEffect(float fillTarget, float time) {
    _fillTween.Kill();
    // The argument is a share added to the total: two calls with 0.25 aim at 0.25, then at 0.5.
    // The total moves at once, so a call that cuts a running tween short loses no progress.
    _percent += std::min(1.0f, fillTarget);
    engine::Image* bar = _loadingProgress.get();
    if (!bar) return;
    _fillTween = engine::DOFillAmount(gameObject().world().System<engine::TweenManager>(), *bar, _percent, time)
                     .OnComplete([this] {
                         if (_percent >= kDoneThreshold) {
                             ShowProgressEffect(true);
                             ShowEffectDone(true);
                         }
                     });
}

void ProgressBar::HintEff() {
    engine::Transform* hint = _stepHint.get();
    if (!hint) return;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    tweens.Kill(hint);
    hint->SetLocalScale({1, 1, 1});
    // Three yoyo swings go from 1 to 1.8, back to 1 and up to 1.8, so the hint stops enlarged; the
    // completion step brings it back to 1, 0.8 s after the start.
    engine::DOScale(tweens, *hint, 1.8f, 0.2f).SetLoops(3, engine::LoopType::Yoyo).OnComplete([this] {
        if (engine::Transform* h = _stepHint.get())
            engine::DOScale(gameObject().world().System<engine::TweenManager>(), *h, 1.0f, 0.2f);
    });
}

void ProgressBar::SetupSmallStepThumbnail(int type) {
    if (type < 0 || static_cast<size_t>(type) >= _smallStepThumbnailArr.size()) return;
    engine::Image* thumb = _smallStepThumbnail.get();
    const engine::Sprite* sprite = _smallStepThumbnailArr[static_cast<size_t>(type)];
    size_t look = UserData::Instance()->CurrentBrushLook();
    if (type == static_cast<int>(Configs::INSTRUMENT_TYPE::TOOTH_BRUSH) && look < _brushThumbnailArr.size())
        sprite = _brushThumbnailArr[look];
    if (!thumb || !sprite) return;
    thumb->SetSprite(sprite);
    // Sizing starts from the native size, as the former picture may have left a shrunken one.
    thumb->SetNativeSize();
    auto* frame = _stepHint ? _stepHint->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* rect = thumb->GetComponent<engine::RectTransform>();
    if (!frame || !rect) return;
    float W = frame->rect().width;
    engine::Vec2 size = rect->sizeDelta();
    float w = size.x, h = size.y;
    // A picture smaller than the frame's width on both sides keeps its size. Otherwise its longer
    // side becomes 0.7 W with the proportions kept: with W = 100, 200 by 100 becomes 70 by 35.
    if (w < W && h < W) return;
    if (w > h)
        rect->SetSizeDelta({0.7f * W, 0.7f * W * h / w});
    else
        rect->SetSizeDelta({0.7f * W * w / h, 0.7f * W});
}

void ProgressBar::ShowEffectDone(bool isShow) {
    PlayOnce(_effectDone, isShow);
    if (isShow) Invoke("DiscardEffect", 0.9f);
}

void ProgressBar::ShowProgressEffect(bool isShow) {
    PlayOnce(_progressEffect, isShow);
    if (isShow) Invoke("DiscardProgressEffect", 0.4f);
}

void ProgressBar::DiscardEffect() {
    if (_effectDone) _effectDone->gameObject().SetActive(false);
}

void ProgressBar::DiscardProgressEffect() {
    if (_progressEffect) _progressEffect->gameObject().SetActive(false);
}
