/*
 * Opens and closes a popup by animating its panel and the mask. OnShow and OnFadeIn both start
 * from the state Reset prepares, while OnHide and OnFadeOut leave through Close. `_isAllowClick`
 * is the lock they share: it is false from the start of an animation to its end, and the two
 * openings and OnClickHide return at once meanwhile. OnHide and OnFadeOut do not test it, so their
 * callers must.
 */
#include "game/screens/Popup.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"

DEFINE_COMPONENT(Popup) {
    t.Field("_rectTransform", &Popup::_rectTransform);
    t.Field("_mask", &Popup::_mask);
    t.Field("_panel", &Popup::_panel);
    t.Field("_targetAlpha", &Popup::_targetAlpha);
    t.Method("OnClickHide", &Popup::OnClickHide);
}

namespace {
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

// Leaves mask and panel invisible and the popup back in its place, so an opening does not depend
// on how the last one ended.
void Popup::Reset() {
    SetAlpha(_mask.get(), 0);
    if (engine::CanvasGroup* panel = _panel.get()) {
        panel->SetAlpha(0);
        panel->transform().SetLocalScale({0, 0, 0});
    }
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* rect = _rectTransform.get()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void Popup::OnShow() {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    transform().SetAsLastSibling();
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // SetUpdate(true) makes the tween ignore the game's time scale, so a popup still opens while
    // the game is paused.
    if (engine::Image* mask = _mask.get()) engine::DOFade(tweens, *mask, _targetAlpha, 0.4f).SetUpdate(true);
    engine::CanvasGroup* panel = _panel.get();
    // With no panel there is no tween whose end would release the lock, so it is released here.
    if (!panel) {
        _isAllowClick = true;
        return;
    }
    // Full opacity at once is not seen, because Reset left the scale at zero.
    panel->SetAlpha(1);
    engine::DOScale(tweens, panel->transform(), 1, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([this] { _isAllowClick = true; });
}

void Popup::OnFadeIn() {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    if (engine::Image* mask = _mask.get()) engine::DOFade(tweens, *mask, _targetAlpha, 0.3f).SetUpdate(true);
    engine::CanvasGroup* panel = _panel.get();
    if (!panel) {
        _isAllowClick = true;
        return;
    }
    // Replaces Reset's zero scale; the panel is still transparent, so the jump does not show.
    panel->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::DOFade(tweens, *panel, 1, 0.3f).SetUpdate(true);
    engine::DOScale(tweens, panel->transform(), 1, 0.3f)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([this] { _isAllowClick = true; });
}

void Popup::OnClickHide() {
    if (!_isAllowClick) return;
    OnHide([this] {
        _isAllowClick = true;
        gameObject().SetActive(false);
    });
}

void Popup::OnHide(std::function<void()> callBack) { Close(0, engine::Ease::InBack, false, std::move(callBack)); }

void Popup::OnFadeOut(std::function<void()> callBack) {
    Close(1.5f, engine::Ease::OutSine, true, std::move(callBack));
}

// `callBack` is called without a test, and an empty std::function throws when called, so pass a
// real one.
void Popup::Close(float panelScale, engine::Ease ease, bool fadePanel, std::function<void()> callBack) {
    _isAllowClick = false;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(this);
    if (engine::CanvasGroup* panel = _panel.get()) {
        // Everything is inserted at time 0 and runs together for 0.3 seconds, with one completion
        // for the whole.
        sequence.Insert(0, engine::DOScale(tweens, panel->transform(), panelScale, 0.3f).SetEase(ease));
        if (fadePanel) sequence.Insert(0, engine::DOFade(tweens, *panel, 0, 0.3f));
    }
    if (engine::Image* mask = _mask.get()) sequence.Insert(0, engine::DOFade(tweens, *mask, 0, 0.3f));
    sequence.SetUpdate(true).OnComplete([this, callBack = std::move(callBack)] {
        // The lock is released and the object hidden before the callback, so the callback may open
        // this popup again.
        _isAllowClick = true;
        gameObject().SetActive(false);
        callBack();
    });
}
