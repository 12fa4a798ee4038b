#pragma once
// The autoplay bot: plays a treatment the way a child would, from the instrument's own hint. It
// takes the current instrument once it rests on the tray, drags it to the hinted target, rubs there
// until the target is treated, follows the hint to the next one, and lets go when the instrument is
// done. It feeds the pointer between frames, as the platform does, and fails the run when nothing
// has moved on for a minute of game time.
#include "engine/core/Math.h"
#include "engine/core/World.h"

class InstrumentsController;

class AutoPlayer final : public engine::WorldSystem {
public:
    explicit AutoPlayer(engine::World& world);
    ~AutoPlayer() override;
    void Step(engine::FramePhase phase) override;

    int treatmentsFinished() const { return finished_; }

private:
    enum class State { Waiting, Holding };
    void OnTreatmentFinished();
    void Watch(InstrumentsController* current, float progress);
    void Wait(InstrumentsController* current);
    void Hold(InstrumentsController* current);
    void Point(engine::Vec3 world, bool press, bool release);

    engine::World& world_;
    State state_ = State::Waiting;
    engine::Ref<InstrumentsController> held_;
    engine::Vec3 pointer_;
    engine::Vec3 lastSeen_;
    double stillSince_ = 0;
    double lastProgressAt_ = 0;
    const void* lastInstrument_ = nullptr;
    float lastPercent_ = -1;
    int finished_ = 0;
    bool hooked_ = false;
};
