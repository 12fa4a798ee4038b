#pragma once
// The braces side of a tooth, kept with the braces, the one procedure that uses it: the outline
// that asks for a bracket's shape, the wires to braced neighbours, and the turn straight.
#include "engine/data/Prefab.h"
#include "game/frame/Configs.h"

namespace engine {
class Transform;
}
class ToothController;

struct BracedTooth {
    // Shows the tooth's bracket outline asking for `shape`, or hides it.
    static void ShowOutline(ToothController& tooth, Configs::BRACES_TYPE shape);
    static void HideOutline(ToothController& tooth);
    // Wires the tooth's freshly glued bracket to every braced neighbour, drawn at `orderLayer`, and
    // turns both teeth straight.
    static void WireToNeighbours(ToothController& tooth, const engine::Prefab* line, int orderLayer);

private:
    // A new marker at the centre of the tooth's trigger area, where its bracket sits.
    static engine::Transform* Marker(ToothController& tooth);
    static void TurnStraight(ToothController& tooth);
};
