#pragma once
// One thing the player did, as a recording keeps it: one JSON object per line with the frame it came
// before and, for the pointer, where it was in the 1080 x 1920 reference screen (origin top-left,
// y down, as a phone's touches are):
//
//     {"frame": 120, "type": "down", "x": 540, "y": 1500}
//     {"frame": 300, "type": "back"}
//
// Types: "down", "move", "up", "back", "focus_lost", "focus_gained". A line may name a "finger"
// (0 when absent, and left out when 0); the game follows the first finger down only (FirstFinger).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Type { Down, Move, Up, Back, FocusLost, FocusGained };
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
    // The last frame a run may reach (the most --frames takes): six months at 60 frames a second.
    static constexpr long kLastFrame = 1'000'000'000;

    long frame = 0;  // frames stepped when it came
    Type type = Type::Down;
    Vec2 reference;  // for the pointer types
    int finger = 0;

    bool IsPointer() const { return type == Type::Down || type == Type::Move || type == Type::Up; }
    // Screen pixels (origin bottom-left, y up) to the reference screen and back, at the play area's
    // current size.
    static Vec2 ToReference(Vec2 screen);
    static Vec2 ToScreen(Vec2 reference);

    std::string ToLine() const;
    // The event on one line, or none with `error` saying what is wrong with it.
    static std::optional<InputEvent> FromLine(const std::string& line, std::string& error);
};

}  // namespace engine
