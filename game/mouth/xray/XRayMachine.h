#pragma once
// The X-ray scanner: dragged until it reaches its spot, it leaves the player's hand, settles beside
// the spot, shakes while it scans and fades away upwards, ending its step by itself. The teeth under
// its window show their X-ray picture; once it has reached its spot the picture spreads over the
// whole mouth, and the teeth of the kinds it looks for keep a red mark for a moment after it leaves.
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/tween/Sequence.h"
#include "game/mouth/xray/XRayFilm.h"
#include "game/procedure/InstrumentsController.h"

class XRayMachine final : public InstrumentsController {
    COMPONENT_TYPE(XRayMachine)
public:
    engine::Ref<engine::GameObject> _mask;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _pointer;
    // One per tooth, laid over it; the kinds of tooth the next stages treat.
    const engine::Prefab* _xrayFilm = nullptr;
    std::vector<Configs::TOOTH_TYPE> _listMarkedType;
    bool _isDone = false;

    void Update() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _isDone; }
    WorkedTarget WorksOn() const override { return {"RightMachinePos", std::nullopt}; }
    engine::Vec3 GetTargetPos() override;
    // Carried to its place in the mouth.
    std::optional<HandGesture> Gesture() override;

protected:
    void OnPicked() override;
    // The scanner hums while it is carried.
    void OnMoved() override;

private:
    void LayFilms();
    void ExposeFilms();
    void DoneThisStep();
    void EffectShake();
    void NextStep();

    int _timeEffect = 0;
    std::vector<engine::Ref<XRayFilm>> _films;
    float _scanTime = 0;  // since the scanner reached its spot
    bool _isFilmFaded = false;
    // The scanner's own shake and leave, apart from the base's return flight.
    engine::Sequence _sequence;
};
