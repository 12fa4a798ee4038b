/*
 * Plays a parent who leaves by Back, one step a frame. The first Act starts the clocks, lifts what
 * the child still holds, brings the app back if it was away and presses Back. Later calls look for
 * a button that leads on, watch it for kLookSeconds and tap it, Down in one call and Up in the
 * next; with no button in sight they press Back again after a while.
 */
#include "tests/monkey/WayHome.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/autoplay/GrownUp.h"
#include "game/treatment/SceneController.h"
#include "tests/monkey/Toddler.h"

using engine::InputEvent;

namespace {
constexpr double kBackAgainSeconds = 1.5;  // a parent presses Back again when nothing happened
constexpr double kLookSeconds = 0.4;       // a popup animates in before its buttons listen

// The button whose click calls `method`, if it shows and listens.
engine::Button* ButtonCalling(engine::World& world, const std::string& method) {
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>())
        if (b->IsInteractable())
            for (const auto& call : b->onClick())
                if (call.method == method) return b;
    return nullptr;
}
}  // namespace

std::vector<InputEvent> WayHome::Act(engine::World& world, long frame, const std::map<int, engine::Vec2>& fingersDown, bool away) {
    std::vector<InputEvent> lines;
    double now = world.time().time;
    if (!started()) {
        startedAt_ = now;
        startedReal_ = world.time().unscaledTime;
        // Fingers lift and focus returns ahead of Back in the same frame, so no drag is still held
        // when Back arrives.
        for (auto [finger, at] : fingersDown) lines.push_back(Toddler::Line(frame, InputEvent::Type::Up, at, finger));
        if (away) lines.push_back(Toddler::Line(frame, InputEvent::Type::FocusGained));
        return Back(lines, frame, now);
    }
    if (releaseAt_) {
        lines.push_back(Toddler::Line(frame, InputEvent::Type::Up, *releaseAt_));
        releaseAt_.reset();
        return lines;
    }
    engine::Button* button = GrownUp::ButtonToTap(world);
    if (!button) button = ButtonCalling(world, "OnClickConfirm");
    // Back means leaving only in the treatment room; the reward screen's way home is its
    // continue button, which pays the base reward.
    if (!button && SceneController::Exists() && SceneController::Instance()->phase() == SceneController::Phase::Reward)
        button = ButtonCalling(world, "OnClickNoThanks");
    // looked_ is only compared, never followed, so it may outlive its button. A change of button
    // restarts the wait, which uses unscaled time because game time can stand still: a button
    // first seen at 10.0 is tapped from 10.4 on.
    if (button != looked_) {
        looked_ = button;
        lookedSince_ = world.time().unscaledTime;
    } else if (button && world.time().unscaledTime - lookedSince_ >= kLookSeconds) {
        engine::Vec3 at = button->transform().position();
        releaseAt_ = InputEvent::ToReference({at.x, at.y});
        lines.push_back(Toddler::Line(frame, InputEvent::Type::Down, *releaseAt_));
        // Forgotten after the press, so a button that stays must be watched afresh before a second
        // tap.
        looked_ = nullptr;
        return lines;
    }
    if (!button && now - lastBackAt_ >= kBackAgainSeconds) return Back(lines, frame, now);
    return lines;
}

double WayHome::seconds(engine::World& world) const { return started() ? world.time().time - startedAt_ : 0; }

double WayHome::realSeconds(engine::World& world) const {
    return started() ? world.time().unscaledTime - startedReal_ : 0;
}

std::vector<InputEvent>& WayHome::Back(std::vector<InputEvent>& lines, long frame, double now) {
    lines.push_back(Toddler::Line(frame, InputEvent::Type::Back));
    lastBackAt_ = now;
    return lines;
}
