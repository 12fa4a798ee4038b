#pragma once
// The contract of every instrument: what its sensors touch, its kind, and whether its work is done.
#include "engine/core/GameObject.h"
#include "game/frame/Configs.h"

class IInstrument {
public:
    virtual ~IInstrument() = default;
    // One of the instrument's sensors began (isGet) or ended touching `obj`.
    virtual void ReceiveSensor(engine::GameObject* obj, bool isGet) = 0;
    virtual Configs::INSTRUMENT_TYPE GetType() const = 0;
    // Nothing left to treat in the current patient.
    virtual bool IsComplete() const = 0;
};
