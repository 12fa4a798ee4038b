/*
 * Plays a bit of food's exit: its picture rises by 1 in 0.2 s, then is hidden while a burst
 * matching its kind takes its place for 0.8 s.
 */
#include "game/mouth/debris/Food.h"

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

DEFINE_COMPONENT(Food) {
    t.Field("_foodType", &Food::_foodType);
    t.Field("_listEffect", &Food::_listEffect);
    t.Field("_img", &Food::_img);
}

namespace {
constexpr float kJump = 1;
constexpr float kBurstSeconds = 0.8f;
}  // namespace

void Food::ShowEffect() {
    engine::GameObject* img = _img.get();
    if (!img) return;
    engine::Transform& picture = img->transform();
    engine::DOLocalMoveY(gameObject().world().System<engine::TweenManager>(), picture, picture.localPosition().y + kJump, 0.2f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] {
            // Looked up again because the picture may be gone by the end of the jump.
            engine::GameObject* shown = _img.get();
            if (!shown) return;
            shown->SetActive(false);
            // The area stays on during the jump, so callers must ignore repeated touches
            // themselves.
            if (auto* area = GetComponent<engine::CircleCollider2D>()) area->SetEnabled(false);
            size_t kind = static_cast<size_t>(_foodType);
            if (kind >= _listEffect.size() || !_listEffect[kind]) return;
            engine::GameObject* burst = engine::ContentLoader::Instantiate(*_listEffect[kind], &transform());
            if (!burst) return;
            // The position includes the jump: a picture that began at y 0.5 bursts at 1.5.
            burst->transform().SetLocalPosition(shown->transform().localPosition());
            gameObject().world().Destroy(burst, kBurstSeconds);
        });
}
