// The braces side of a tooth: its bracket outline, the wires to braced neighbours, the turn straight.
// It lives with the braces, the one procedure that uses it.
#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DataCenter.h"
#include "game/procedure/ToothController.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/braces/Braces.h"
#include "game/teeth/braces/FakeObj.h"
#include "game/teeth/braces/Line.h"

// The shape is stored first, so it is remembered even when the tooth has no outline to show it on.
void ToothController::ShowBraces(Configs::BRACES_TYPE shape) {
    _toothBracesType = shape;
    engine::SpriteRenderer* outline = _braces.get();
    if (!outline) return;
    outline->gameObject().SetActive(true);
    const auto& sprites = DataCenter::Instance()->_listBracesSprite;
    // The shape serves as an index into the sprite list, and one outside it keeps the sprite
    // already there. With three sprites, shape 2 picks the last and shape 3 changes nothing.
    if (static_cast<size_t>(shape) < sprites.size()) outline->SetSprite(sprites[static_cast<size_t>(shape)]);
}

void ToothController::DiscardBraces() {
    if (engine::SpriteRenderer* outline = _braces.get()) outline->gameObject().SetActive(false);
}

// Each call instantiates a new marker under this tooth at its collider position, so the result
// turns with the tooth. Without a marker the tooth's own transform stands in, so callers never get
// null.
engine::Transform* ToothController::GetTransformBraces() {
    const engine::Prefab* marker = DataCenter::Instance()->_fakeObj;
    if (!marker) return &transform();
    engine::GameObject* obj = engine::ContentLoader::Instantiate(*marker, &transform());
    if (!obj) return &transform();
    obj->transform().SetLocalPosition(ColliderPos());
    return &obj->transform();
}

// A wire needs a bracket at both ends, so neighbours still bare are skipped. Without a line prefab
// no wire appears, but both teeth still turn.
void ToothController::BraceTheTooth(const engine::Prefab* line, int orderLayer) {
    for (const auto& near : _listNearTooth) {
        ToothController* neighbour = near.get();
        if (!neighbour || !neighbour->_isHasBraces) continue;
        engine::GameObject* wire = line ? engine::ContentLoader::Instantiate(*line, &transform()) : nullptr;
        if (wire)
            if (auto* drawn = wire->GetComponent<engine::LineRenderer>()) drawn->SetSortingOrder(orderLayer);
        // The wire's far end starts at this bracket and travels to the neighbour's, so it grows there.
        engine::Transform* end = GetTransformBraces();
        const engine::Prefab* marker = DataCenter::Instance()->_fakeObj;
        engine::GameObject* moving = marker ? engine::ContentLoader::Instantiate(*marker, &neighbour->transform()) : nullptr;
        if (moving) {
            // The start is set before MovingObj runs: as a child of the neighbour, the marker
            // would otherwise set out from the neighbour's side.
            moving->transform().SetPosition(end->position());
            if (auto* fake = moving->GetComponent<FakeObj>()) fake->MovingObj(neighbour->GetTransformBraces());
            if (wire)
                if (auto* wireLine = wire->GetComponent<Line>()) wireLine->SetUpLine({GetTransformBraces(), &moving->transform()});
        }
        Brace();
        neighbour->Brace();
    }
    // The turns started above last 1 second, so at 1.2 their _isBraceDone flags are set. The check
    // is scheduled even when no neighbour had braces.
    Invoke("CheckDoneBrace", 1.2f);
}

void ToothController::Brace() {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // The flag is set when the turn ends, not when it starts.
    engine::DORotate(tweens, transform(), _bracesAngle, 1).OnComplete([this] { _isBraceDone = true; });
}

void ToothController::CheckDoneBrace() {
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    if (!teeth || !Braces::CheckBraceTooth(teeth)) return;
    // Brackets glued close together leave several checks pending; only the first ends the step.
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>()) tooth->CancelInvoke("CheckDoneBrace");
    room.DoneSmallStep();
}
