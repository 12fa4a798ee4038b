/*
 * Drives a tooth's blinking light and the gradual fading of the overlays laid over it. Awake puts
 * the light one sorting step behind the tooth and fades it out; after that ShowLight repeats by
 * calling itself when its sequence completes, until DiscardLight kills the shared `_sequence`.
 * ThinOverlay keeps no counter, because the overlay's alpha is itself the record of the work left.
 */
#include "game/procedure/ToothController.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TweenManager.h"

DEFINE_COMPONENT(ToothController) {
    t.Field("_type", &ToothController::_type);
    t.Field("_light", &ToothController::_light);
    t.Field("_isNeedBraces", &ToothController::_isNeedBraces);
    t.Field("_bracesAngle", &ToothController::_bracesAngle);
    t.Field("_listNearTooth", &ToothController::_listNearTooth);
    t.Field("_braces", &ToothController::_braces);
}

void ToothController::Awake() {
    if (engine::SpriteRenderer* light = _light.get()) {
        if (auto* own = GetComponent<engine::SpriteRenderer>()) light->SetSortingOrder(own->sortingOrder() - 1);
    }
    DiscardLight();
    if (engine::SpriteRenderer* outline = _braces.get()) outline->gameObject().SetActive(false);
}

void ToothController::ShowLight() {
    engine::SpriteRenderer* light = _light.get();
    if (!light) return;
    // A blink already running is replaced, never left running where DiscardLight cannot reach it.
    _sequence.Kill();
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Append(engine::DOFade(tweens, *light, 1, 0.8f).SetEase(engine::Ease::OutCubic));
    _sequence.Append(engine::DOFade(tweens, *light, 0, 0.6f).SetEase(engine::Ease::InCubic));
    // Each round lasts 1.4 seconds and ends by building the next, so `_sequence` must hold the
    // current round for a kill to end the chain.
    _sequence.OnComplete([this] { ShowLight(); });
}

void ToothController::DiscardLight() {
    engine::SpriteRenderer* light = _light.get();
    if (!light) return;
    _sequence.Kill();
    engine::DOFade(gameObject().world().System<engine::TweenManager>(), *light, 0, 0.01f);
}

std::string ToothController::KindFault(Configs::TOOTH_TYPE kind) const {
    if (_type == kind) return {};
    return "_type is " + std::string(engine::EnumName(_type)) + ", but a " + componentType().name + " is treated only as " +
           std::string(engine::EnumName(kind));
}

bool ToothController::ThinOverlay(engine::SpriteRenderer* overlay) {
    if (!overlay) return false;
    engine::Color c = overlay->color();
    // The share of the work left, read back from how opaque the overlay is drawn.
    float left = c.a > kOverlayFloor ? (c.a - kOverlayFloor) / (1 - kOverlayFloor) : 0;
    // A full overlay goes from 1 to 0.9 left and is drawn at 0.3 + 0.7 * 0.9 = 0.93.
    left -= kOverlayStep;
    // Half a step of tolerance absorbs rounding from the trip through alpha; a tiny remainder
    // after the tenth tick would otherwise cost an eleventh.
    bool gone = left < kOverlayStep / 2;
    c.a = gone ? 0 : kOverlayFloor + (1 - kOverlayFloor) * left;
    overlay->SetColor(c);
    return gone;
}

engine::Vec3 ToothController::ColliderPos() const {
    auto* area = GetComponent<engine::CircleCollider2D>();
    if (!area) return {};
    return {area->offset().x, area->offset().y, 0};
}
