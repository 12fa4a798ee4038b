/*
 * A single down flag and finger number decide who holds the pointer; a second finger's press or
 * lift returns false and changes nothing.
 */
#include "engine/platform/FirstFinger.h"

namespace engine {

bool FirstFinger::Press(int finger) {
    if (down_) return false;
    down_ = true;
    finger_ = finger;
    return true;
}

bool FirstFinger::Release(int finger) {
    if (!Follows(finger)) return false;
    down_ = false;
    return true;
}

}  // namespace engine
