/*
 * Places the bin relative to the camera's left edge and slides it between a shown and a hidden
 * local X. Start works out both positions from the screen and the bin's picture, and parks the bin
 * hidden; Show then moves it between them. Whatever was parented to the bin stays until a slide
 * out finishes, and is destroyed there.
 */
#include "game/treatment/TrashTray.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/treatment/AspectFactor.h"

DEFINE_COMPONENT(TrashTray) {}

void TrashTray::Start() {
    float k = AspectFactor();
    transform().SetLocalScale(transform().localScale() * k);
    engine::Camera* camera = engine::Camera::main();
    float size = camera ? camera->orthographicSize() : 5.0f;
    // The cast keeps the fraction: as integers, 1080 / 1920 would give 0. With an orthographic
    // size of 5 the half width of the view is 5 * 0.5625 = 2.8125 units.
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    _screenSizeUnit = size * aspect;
    // Slid in, the whole bin shows, just inside the left edge.
    constexpr float kEdgeGap = 0.08f;
    engine::Vec2 min, max;
    float halfWidth = engine::Renderer::PictureBounds(gameObject(), min, max) ? (max.x - min.x) / 2 : 0;
    // The left edge lies at -_screenSizeUnit. For a half width of 0.5 and a view of 2.8125, the
    // shown centre is 0.5 + 0.08 - 2.8125 = -2.2325; with k at 1 the hidden one is 2.3 further
    // left, at -4.5325.
    _showPos = halfWidth + kEdgeGap - _screenSizeUnit;
    _hidePos = _showPos - 2.3f * k;
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({_hidePos, p.y, p.z});
}

void TrashTray::Show(bool isShow) {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    if (isShow) {
        if (_isShowing) {
            // _isShowing stays true until a slide out completes, so this also catches a bin on its
            // way out. Killing that slide drops its completion, and the contents survive.
            tweens.Kill(&transform());
        } else {
            _isShowing = true;
            gameObject().SetActive(true);
        }
        engine::DOLocalMoveX(tweens, transform(), _showPos, 0.6f);
        return;
    }
    tweens.Kill(&transform());  // a slide in still running would carry the bin back out
    engine::DOLocalMoveX(tweens, transform(), _hidePos, 0.4f).OnComplete([this, isShow] {
        _isShowing = false;
        auto& tw = gameObject().world().System<engine::TweenManager>();
        auto children = transform().children();
        // Goes from the last child to the first, stopping each child's tween before the object it
        // moves is destroyed.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            tw.Kill(*it);
            gameObject().world().Destroy(&(*it)->gameObject());
        }
        gameObject().SetActive(isShow);
    });
}
