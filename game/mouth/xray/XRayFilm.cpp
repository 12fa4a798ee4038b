/*
 * Shows the film's pictures at an opacity equal to the exposure, and on a sick film brings up a
 * pulsing mark once they are clear enough. Fade takes both away again, and can let the mark
 * outlast the pictures.
 */
#include "game/mouth/xray/XRayFilm.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

DEFINE_COMPONENT(XRayFilm) {
    t.Field("_listPicture", &XRayFilm::_listPicture);
    t.Field("_mark", &XRayFilm::_mark);
}

namespace {
constexpr float kSeenClearly = 0.8f;
constexpr float kMarkPulse = 1.25f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void XRayFilm::Expose(float exposure) {
    _exposure = engine::Clamp01(exposure);
    for (const auto& picture : _listPicture)
        if (engine::SpriteRenderer* p = picture.get()) {
            engine::Color c = p->color();
            p->SetColor({c.r, c.g, c.b, _exposure});
        }
    engine::SpriteRenderer* mark = _mark.get();
    // At 0.79 the pictures show without the mark; at 0.8 it appears. _isMarked keeps later calls
    // from starting a second pulse.
    if (!_isSick || _isMarked || _exposure < kSeenClearly || !mark) return;
    _isMarked = true;
    mark->gameObject().SetActive(true);
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::DOScale(tweens, mark->transform(), kMarkPulse, 0.35f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void XRayFilm::Fade(float markStays) {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    for (const auto& picture : _listPicture)
        if (engine::SpriteRenderer* p = picture.get()) engine::DOFade(tweens, *p, 0, kFadeSeconds);
    _exposure = 0;
    engine::SpriteRenderer* mark = _mark.get();
    if (!mark || !_isMarked) return;
    // With markStays at 1, the mark begins to fade after 1 s and is gone at 1.5 s, while the
    // pictures are gone at 0.5 s.
    engine::DOFade(tweens, *mark, 0, kFadeSeconds).SetDelay(markStays).OnComplete([this] {
        if (engine::SpriteRenderer* m = _mark.get()) {
            // The pulse loops without end, so it is killed here rather than left running on a
            // hidden mark.
            gameObject().world().System<engine::TweenManager>().Kill(&m->transform());
            m->gameObject().SetActive(false);
        }
    });
}
