#pragma once
// A tooth of the patient's mouth. Its kind tells the instruments whether it is theirs to treat; its
// light blinks while the current instrument still has to treat it. A tooth the content marks can
// also take a bracket: its outline asks for a shape, and a wire to a braced neighbour turns it straight.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/frame/Configs.h"
#include "game/procedure/InRoom.h"

class ToothController : public engine::Component, public InRoom {
    COMPONENT_TYPE(ToothController)
public:
    Configs::TOOTH_TYPE ToothType() const { return _type; }
    void SetToothType(Configs::TOOTH_TYPE t) { _type = t; }

    void Awake() override;
    void ShowLight();
    void DiscardLight();
    // The offset of the tooth's circular trigger area, as a local position.
    engine::Vec3 ColliderPos() const;
    // Why no instrument could finish this tooth as content made it (its `_type` is not the kind its
    // class is treated as, a layer its treatment thins is missing); empty when one can. The
    // content checker asks.
    virtual std::string ContentFault() const { return {}; }

    // Takes part in the braces step (a patient brackets a few teeth, not the whole mouth).
    bool _isNeedBraces = true;
    bool _isHasBraces = false;
    bool _isBraceDone = false;
    float _bracesAngle = 0;
    std::vector<engine::Ref<ToothController>> _listNearTooth;
    // The bracket outline; hidden until the braces step shows it.
    engine::Ref<engine::SpriteRenderer> _braces;
    Configs::BRACES_TYPE _toothBracesType = Configs::BRACES_TYPE::STAR;

    // Still waiting for a bracket of this shape (the braces give a tooth its outline and wires).
    bool AsksForBracket(Configs::BRACES_TYPE shape) const { return _isNeedBraces && !_isHasBraces && _toothBracesType == shape; }

protected:
    // The fault when `_type` is not `kind`, the one the instruments treating this class look for.
    std::string KindFault(Configs::TOOTH_TYPE kind) const;
    // One treatment tick on an overlay (dirt, tartar, a crack): a tenth of the work less; true, and
    // fully transparent, when it is gone: ten ticks for a full one. Until then it is drawn at least
    // at kOverlayFloor, since fainter dirt looks gone to a child while the tooth still waits.
    static constexpr float kOverlayStep = 0.1f;
    static constexpr float kOverlayFloor = 0.3f;
    static bool ThinOverlay(engine::SpriteRenderer* overlay);

    Configs::TOOTH_TYPE _type = Configs::TOOTH_TYPE::NORMAL;
    engine::Ref<engine::SpriteRenderer> _light;
    engine::Sequence _sequence;
};
