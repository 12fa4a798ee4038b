#pragma once
// The guide hand's gesture for the current step: where the finger starts, where it goes and how it
// moves there. Each instrument tells its own; the room's hand shows it and the autoplay bot plays
// it, so the two never differ.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

struct HandGesture {
    enum class Motion {
        DragAndRub,    // take it, drag it onto the target and rub there until the work is done
        DragAndDrop,   // take it, carry it to the place and let go there
        KnifeStrokes,  // take the scalpel to just above the cut, then stroke down across it
    };
    engine::Vec3 from;
    engine::Vec3 to;
    Motion motion = Motion::DragAndRub;

    // The points the finger passes after `from`, in order; it works or lets go at the last one.
    std::vector<engine::Vec3> Waypoints() const;
};
