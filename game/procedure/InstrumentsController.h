#pragma once
// The base of every instrument on the tray: picked up, dragged, dropped, flown back (or off once its
// work is done), drawn above the mouth while held, highlighted while it is the one to use, and the
// gate through which its sensors report what they touch. Each kind says what the guide hand shows
// for it and what happens when its step starts.
#include <optional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Multicast.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/procedure/HandGesture.h"
#include "game/procedure/IInstrument.h"
#include "game/procedure/InRoom.h"
#include "game/procedure/TargetList.h"
#include "game/procedure/ToothController.h"


class InstrumentsController : public engine::Component, public IInstrument, public InRoom {
    COMPONENT_TYPE(InstrumentsController)
public:
    Configs::INSTRUMENT_TYPE _type = Configs::INSTRUMENT_TYPE::TOOTH_BRUSH;
    float _angleOn = 0;
    float _scaleOn = 1;
    std::vector<engine::Ref<engine::SpriteRenderer>> _listSpriteLayer;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _listAnim;
    bool _isMachine = false;
    bool _isNeedOrder = true;
    // The teeth lit while this is the instrument to use, when content names them; left out, the
    // teeth among its targets (see SickTeeth).
    std::optional<std::vector<engine::Ref<ToothController>>> _listSickTooth;
    bool _isOnTray = true;
    bool _isPicking = false;
    engine::Multicast<> onDisableEffect;

    Configs::INSTRUMENT_TYPE Type() const { return _type; }
    Configs::INSTRUMENT_TYPE GetType() const override { return _type; }
    InstrumentsController* Controller() { return this; }
    InstrumentsController* GetController() { return this; }

    void Awake() override;

    void Pick();
    void Moving(engine::Vec3 pos);
    void Drop();
    void ToggleHightLight(bool isEnable);
    void GetSensor(engine::GameObject* obj, bool isGet);
    // Most instruments act on a touch itself; those that work a target while held (below) need not.
    void ReceiveSensor(engine::GameObject*, bool) override {}
    void ShowToothLight();
    // The teeth ShowToothLight lights: `_listSickTooth` when content names it, else the teeth
    // among the targets still listed.
    std::vector<ToothController*> SickTeeth() const;
    std::vector<ToothController*> TeethAmongTargets() const;
    void ResetSortingOrder();
    void AddToSpriteLayerArray(engine::SpriteRenderer* obj);
    void DeleteObjOnSpriteLayerArray();
    // The targets this instrument finishes on and the content field that lists them; none for an
    // instrument that keeps no such list.
    struct ListedTargets {
        const char* field = nullptr;
        const AnyTargetList* list = nullptr;
    };
    virtual ListedTargets Targets() const { return {}; }
    // What this instrument works on, as its sensor tells it apart: the target's tag and, on a tooth,
    // the tooth's kind. The content checker finds the patient's targets by it.
    struct WorkedTarget {
        const char* tag = "";
        std::optional<Configs::TOOTH_TYPE> tooth;
    };
    virtual WorkedTarget WorksOn() const = 0;
    // Where the guide hand points: the instrument's next target (by default the last one listed).
    virtual engine::Vec3 GetTargetPos();
    // The guide hand's gesture: from the instrument to its target.
    std::vector<engine::Vec3> GetTutPos();
    // The gesture the guide hand shows and the bot plays for this instrument's step, whether or
    // not it is held; none when there is nothing to show. By default: from the instrument to its
    // next target, rubbing there.
    virtual std::optional<HandGesture> Gesture();
    // This instrument's step starts: what the patient must show for it (its targets) shows.
    virtual void OnStepStart() {}

protected:
    // Per-kind steps of pick and drop; the base does nothing.
    virtual void OnPicked() {}
    virtual void OnMoved() {}
    virtual void OnDropped() {}
    virtual void OnReturned() {}
    // Let go where it stays for good (a machine at its place in the mouth): it parks itself and
    // does not fly back. True when it did.
    virtual bool ParkOnDrop() { return false; }
    // Ends the drag with the instrument placed for good in the mouth (an implant, a bracket): a child
    // of `parent` at `localPosition` in its natural size, drawn on the tooth layer at `toothOrder`,
    // no longer pickable and its sensor off. The release that follows finds nothing held.
    void StayInMouth(engine::Transform& parent, engine::Vec3 localPosition, int toothOrder, engine::GameObject* sensor);
    // The tooth of class `T` that a sensor touched, when it is of the kind this instrument works on
    // (WorksOn); none for anything else.
    template <class T>
    T* TouchedTooth(engine::GameObject* obj) const {
        WorkedTarget target = WorksOn();
        if (!target.tooth || !obj->CompareTag(target.tag)) return nullptr;
        auto* tooth = obj->GetComponent<ToothController>();
        return tooth && tooth->ToothType() == *target.tooth ? dynamic_cast<T*>(tooth) : nullptr;
    }
    // The standard working animation: "active", a little faster, while working; "idle" at rest.
    static void PlayWorkingAnim(engine::SkeletonAnimation* anim, bool isAction);

    // An instrument that works a target while held on it (brush, scraper, grinder, drill, light,
    // antiseptic spray, needle) works the target its sensors touched last among those they still
    // touch and it can work: a finger sliding from tooth to tooth moves the work along, whatever
    // order the touches end in, and a target finished under it hands the work to the next one it
    // touches.
    // Whether `target` needs this instrument's work now.
    virtual bool CanWork(engine::GameObject* /*target*/) const { return false; }
    // Starts the look and sound of working on `target`, and stops them.
    virtual void StartWork(engine::GameObject* /*target*/) {}
    virtual void StopWork() {}
    // One tick of work on `target`, every WorkSeconds() while it is the one worked.
    virtual void WorkTick(engine::GameObject* /*target*/) {}
    virtual double WorkSeconds() const { return 0.1; }

    bool _isCancelDrop = false;
    bool _isComplete = false;
    engine::Sequence _sequence;
    engine::Vec3 _defaultScale{1, 1, 1};
    // The slot on the tray, in the stage's own frame, so that a tray still sliding in carries it along.
    engine::Vec3 _defaultPosition;
    engine::Vec3 _defaultRotation;
    engine::Ref<engine::GameObject> _highLight;

private:
    // Moves the work to the target it should be on now (see CanWork).
    void FollowTouch();
    engine::Routine Work(engine::Ref<engine::GameObject> target);

    std::vector<engine::Ref<engine::GameObject>> _touched;  // in the order the touches began
    engine::Ref<engine::GameObject> _worked;
    bool _isWorking = false;
    engine::RoutineHandle _work;

    void UpTheLayer();
    void ShiftSortingOrder(int delta);
};
