/*
 * Slides the instrument tray vertically between two local Y positions that Start derives from its
 * height, after shrinking it for narrow views. Showing plays a sound and raises the tray; hiding
 * and ResetObj share SlideOut, which lowers it, destroys its children and then runs the caller's
 * callback. The shown flag is cleared only when that slide completes.
 */
#include "game/treatment/Tray.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/treatment/AspectFactor.h"

// Start reads _heightSize once to fix both resting positions, so a value set after Start does not
// move them.
DEFINE_COMPONENT(Tray) { t.Field("_heightSize", &Tray::_heightSize); }

void Tray::Start() {
    transform().SetLocalScale(transform().localScale() * FitScale(AspectFactor()));
    // With the default height of 5 the tray hides at -5.93 and shows at -2.5, a travel of 3.43
    // units.
    _hidePos = HidePos();
    _showPos = ShowPos();
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, _hidePos, p.z});
}

void Tray::Show(bool isShow, std::function<void()> callback) {
    if (!isShow) {
        SlideOut(std::move(callback));
        return;
    }
    // A tray already shown neither replays the sound nor starts a second slide.
    if (_isShowing) return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::TABLE_SHOW, 1);
    _isShowing = true;
    engine::DOLocalMoveY(gameObject().world().System<engine::TweenManager>(), transform(), _showPos, 0.8f);
}

void Tray::ResetObj() { SlideOut(nullptr); }

// The newest slide wins: one still running stops, and the callback it carried is dropped.
void Tray::SlideOut(std::function<void()> callback) {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    tweens.Kill(&transform());
    engine::DOLocalMoveY(tweens, transform(), _hidePos, 0.6f)
        .OnComplete([this, callback = std::move(callback)] {
            _isShowing = false;
            auto children = transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) gameObject().world().Destroy(&(*it)->gameObject());
            // Runs last, when the flag is clear and the old instruments have been given up for
            // destruction, so the callback may show the tray again. ResetObj passes none.
            if (callback) callback();
        });
}
