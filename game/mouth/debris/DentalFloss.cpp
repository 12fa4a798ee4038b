/*
 * Answers contact with food: a bit still in _listFood gets its sound and its jump, then is
 * reported to that list as treated.
 */
#include "game/mouth/debris/DentalFloss.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/debris/Food.h"

DEFINE_COMPONENT(DentalFloss) {
    t.Inherit<InstrumentsController>();
    t.Field("_listFood", &DentalFloss::_listFood);
}

void DentalFloss::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || !obj->CompareTag(WorksOn().tag)) return;
    auto* food = obj->GetComponent<Food>();
    // A bit still jumping out is touched again when the floss wiggles: it counts once.
    if (!food || std::none_of(_listFood.begin(), _listFood.end(), [food](const engine::Ref<Food>& f) { return f.get() == food; }))
        return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::DENTAL_FLOSS_TAKE_FOOD, 1);
    // The jump and burst run on in the food's own tween, so the floss reports the bit without
    // waiting for them.
    food->ShowEffect();
    HandleFood(food);
}

void DentalFloss::HandleFood(Food* food) { _listFood.Treat(food, Room(), 0.3f); }
