#pragma once
// How an animation moves the drawn picture at one moment, relative to its rest pose. A track that
// keys only some channels leaves the others as the tracks below it set them.
#include "engine/core/Math.h"

namespace engine {

struct Sprite;

struct Pose {
    Vec2 offset;                    // world units
    float rotation = 0;             // degrees, counter-clockwise
    Vec2 scale{1, 1};               // times the rest scale
    float alpha = 1;                // times the rest alpha
    const Sprite* sprite = nullptr; // null: the picture is left as it is
};

}  // namespace engine
