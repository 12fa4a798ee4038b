/*
 * Does the per-tooth work of the braces step: shows or hides the outline and, once a bracket is
 * glued, strings a wire to each near tooth already braced. A wire spans two markers, one fixed on
 * this tooth and one that FakeObj flies to the neighbour. Both teeth then rotate to their stored
 * angle, and the end of that tween sets _isBraceDone, which Braces checks to end the step.
 */
#include "game/teeth/braces/BracedTooth.h"

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DataCenter.h"
#include "game/procedure/ToothController.h"
#include "game/teeth/braces/FakeObj.h"
#include "game/teeth/braces/Line.h"

void BracedTooth::ShowOutline(ToothController& tooth, Configs::BRACES_TYPE shape) {
    // Stored even when there is no outline sprite, because Braces::Gesture compares it with the
    // brackets on the tray.
    tooth._toothBracesType = shape;
    engine::SpriteRenderer* outline = tooth._braces.get();
    if (!outline) return;
    outline->gameObject().SetActive(true);
    const auto& sprites = DataCenter::Instance()->_listBracesSprite;
    // A shape beyond the end of the sprite list leaves the outline with the sprite it already has.
    if (static_cast<size_t>(shape) < sprites.size()) outline->SetSprite(sprites[static_cast<size_t>(shape)]);
}

void BracedTooth::HideOutline(ToothController& tooth) {
    if (engine::SpriteRenderer* outline = tooth._braces.get()) outline->gameObject().SetActive(false);
}

engine::Transform* BracedTooth::Marker(ToothController& tooth) {
    const engine::Prefab* marker = DataCenter::Instance()->_fakeObj;
    // Without a marker the tooth's own transform stands in, so callers always get a point to
    // attach to.
    if (!marker) return &tooth.transform();
    engine::GameObject* obj = engine::ContentLoader::Instantiate(*marker, &tooth.transform());
    if (!obj) return &tooth.transform();
    obj->transform().SetLocalPosition(tooth.ColliderPos());
    return &obj->transform();
}

void BracedTooth::WireToNeighbours(ToothController& tooth, const engine::Prefab* line, int orderLayer) {
    for (const auto& near : tooth._listNearTooth) {
        ToothController* neighbour = near.get();
        // The first of two near teeth to be glued finds no braced neighbour here; their wire is
        // drawn when the second one is glued.
        if (!neighbour || !neighbour->_isHasBraces) continue;
        engine::GameObject* wire = line ? engine::ContentLoader::Instantiate(*line, &tooth.transform()) : nullptr;
        if (wire)
            if (auto* drawn = wire->GetComponent<engine::LineRenderer>()) drawn->SetSortingOrder(orderLayer);
        // The wire's far end starts at this bracket and travels to the neighbour's, so it grows there.
        engine::Transform* end = Marker(tooth);
        const engine::Prefab* marker = DataCenter::Instance()->_fakeObj;
        engine::GameObject* moving = marker ? engine::ContentLoader::Instantiate(*marker, &neighbour->transform()) : nullptr;
        if (moving) {
            moving->transform().SetPosition(end->position());
            if (auto* fake = moving->GetComponent<FakeObj>()) fake->MovingObj(Marker(*neighbour));
            if (wire)
                if (auto* wireLine = wire->GetComponent<Line>()) wireLine->SetUpLine({Marker(tooth), &moving->transform()});
        }
        // Kept outside the wire and marker checks, so the teeth turn and the step can end even
        // when neither prefab is set.
        TurnStraight(tooth);
        TurnStraight(*neighbour);
    }
}

void BracedTooth::TurnStraight(ToothController& tooth) {
    auto& tweens = tooth.gameObject().world().System<engine::TweenManager>();
    // The tween may outlive the tooth, so its completion goes through a Ref and checks it instead
    // of holding a bare pointer.
    engine::Ref<ToothController> turned(&tooth);
    engine::DORotate(tweens, tooth.transform(), tooth._bracesAngle, 1).OnComplete([turned] {
        if (ToothController* t = turned.get()) t->_isBraceDone = true;
    });
}
