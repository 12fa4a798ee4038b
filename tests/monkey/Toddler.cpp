/*
 * Turns a seed and what is on screen into touches, one gesture at a time. When the queue plan_ is
 * empty and busyUntil_ has passed, Plan rolls for one gesture and queues its lines with the frames
 * they fall on; Act then hands out those that are due. Targets are looked up only while planning,
 * so a gesture under way does not follow things that move. The random choices draw from dice_, so
 * one draw more or fewer changes what a seed does from there on.
 */
#include "tests/monkey/Toddler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/OrthoView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "game/autoplay/GrownUp.h"
#include "game/procedure/InstrumentsController.h"
#include "game/procedure/ToothController.h"
#include "game/treatment/Character.h"
#include "game/procedure/HandGesture.h"
#include "game/treatment/SceneController.h"

using engine::InputEvent;
using engine::Vec2;

namespace {
constexpr float kWidth = InputEvent::kReferenceWidth, kHeight = InputEvent::kReferenceHeight;
constexpr int kGrownUpTaps = 8;  // a grown-up who takes the phone answers the whole card

Vec2 FromWorld(engine::Vec3 world) {
    return InputEvent::ToReference(engine::OrthoView::Current().WorldToScreen({world.x, world.y}));
}
// UI objects sit in screen pixels.
Vec2 FromUi(engine::Vec3 screen) { return InputEvent::ToReference({screen.x, screen.y}); }

bool OnScreen(Vec2 reference) {
    return reference.x >= 0 && reference.y >= 0 && reference.x <= kWidth && reference.y <= kHeight;
}
}  // namespace

std::vector<InputEvent> Toddler::Act(engine::World& world, long frame) {
    if (plan_.empty() && frame >= busyUntil_) Plan(world, frame);
    std::vector<InputEvent> now;
    // Lines that share a frame go out together, and an overdue one is restamped with the current
    // frame. With lines planned for 100, 100 and 103, frame 100 gets two and the third waits until
    // 103.
    while (!plan_.empty() && plan_.front().frame <= frame) {
        now.push_back(plan_.front());
        now.back().frame = frame;
        plan_.pop_front();
    }
    return now;
}

InputEvent Toddler::Line(long frame, Type type, Vec2 reference, int finger) {
    InputEvent e;
    e.frame = frame;
    e.type = type;
    e.reference = reference;
    e.finger = finger;
    return e;
}

// Lines go to the back unsorted, so callers must add them in frame order: Act stops at the first
// line that is not due yet.
void Toddler::Add(long frame, Type type, Vec2 reference, int finger) { plan_.push_back(Line(frame, type, reference, finger)); }

// Counts 60 frames to the second and gives at least 1: Frames(0.02, 0.15) is 1 to 9.
int Toddler::Frames(double minSeconds, double maxSeconds) {
    return std::max(1, static_cast<int>(std::lround(dice_.Range(static_cast<float>(minSeconds), static_cast<float>(maxSeconds)) * 60)));
}

Vec2 Toddler::Anywhere() { return {dice_.Range(0.0f, kWidth), dice_.Range(0.0f, kHeight)}; }

Vec2 Toddler::Jitter(Vec2 reference, float px) {
    Vec2 j{reference.x + dice_.Range(-px, px), reference.y + dice_.Range(-px, px)};
    return {std::clamp(j.x, 0.0f, kWidth), std::clamp(j.y, 0.0f, kHeight)};
}

Vec2 Toddler::SomethingToTouch(engine::World& world) {
    // A child aims at what it sees: a button on top, a thing in the room that no popup covers.
    auto& canvas = world.System<engine::CanvasSystem>();
    // For a button, the topmost graphic at its middle must belong to it; for a thing in the room
    // (null button) there must be no graphic there at all.
    auto seen = [&canvas](Vec2 reference, const engine::Button* button) {
        if (!OnScreen(reference)) return false;
        engine::Graphic* top = canvas.Raycast(InputEvent::ToScreen(reference));
        return button ? top && top->transform().IsChildOf(&button->transform()) : !top;
    };
    std::vector<Vec2> buttons, instruments, teeth;
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>())
        if (b->IsInteractable() && seen(FromUi(b->transform().position()), b)) buttons.push_back(FromUi(b->transform().position()));
    for (InstrumentsController* i : world.FindObjectsOfType<InstrumentsController>())
        if (seen(FromWorld(i->transform().position()), nullptr)) instruments.push_back(FromWorld(i->transform().position()));
    for (ToothController* t : world.FindObjectsOfType<ToothController>())
        if (seen(FromWorld(t->transform().position()), nullptr)) teeth.push_back(FromWorld(t->transform().position()));
    // In the room the child is busy with the instruments and the mouth, and only now and then
    // reaches for a button (the way out among them).
    float r = dice_.Value(), forButtons = instruments.empty() ? 0.8f : 0.08f;
    // With instruments in sight, an r of 0.3 picks instruments, 0.7 teeth and 0.95 nothing yet;
    // with none, anything below 0.8 goes to buttons and 0.8 to 0.92 to teeth.
    const std::vector<Vec2>* pick = r < forButtons ? &buttons : r < 0.6f ? &instruments : r < 0.92f ? &teeth : nullptr;
    // An empty or missing choice falls back to buttons, then instruments, so an r of 0.95 also
    // ends at a button when one is seen.
    if (!pick || pick->empty()) pick = !buttons.empty() ? &buttons : !instruments.empty() ? &instruments : nullptr;
    if (!pick || dice_.Value() < 0.08f) return Anywhere();
    // A small finger lands near, not on, the middle of what it aims at.
    return Jitter((*pick)[static_cast<size_t>(dice_.Range(0, static_cast<int>(pick->size())))], 40);
}

void Toddler::PlanTaps(Vec2 at, int taps, long frame) {
    for (int i = 0; i < taps; ++i) {
        Vec2 spot = Jitter(at, 12);
        Add(frame, Type::Down, spot);
        // Some taps are quicker than a frame: press and release come in together.
        frame += dice_.Value() < 0.3f ? 0 : Frames(0.02, 0.15);
        Add(frame, Type::Up, spot);
        frame += Frames(0.05, 0.2);
    }
}

void Toddler::PlanDrag(Vec2 from, const std::vector<Vec2>& through, long frame) {
    std::vector<InputEvent> steps;
    auto add = [&steps](long f, Type type, Vec2 at, int finger) { steps.push_back(Line(f, type, at, finger)); };
    long start = frame;
    add(frame, Type::Down, from, 0);
    Vec2 at = from;
    for (Vec2 to : through) {
        int frames = Frames(0.15, 1.0);
        for (int i = 1; i <= frames; ++i) {
            float k = static_cast<float>(i) / static_cast<float>(frames);
            add(++frame, Type::Move, {at.x + (to.x - at.x) * k, at.y + (to.y - at.y) * k}, 0);
        }
        at = to;
    }
    // Rubbing where it ended, in small circles, for a while.
    if (dice_.Value() < 0.7f) {
        int frames = Frames(0.5, 5.0);
        float radius = dice_.Range(15.0f, 60.0f);
        for (int i = 0; i < frames; ++i) {
            // 0.35 radians a frame makes a round of about 18 frames, flattened to 0.6 of its
            // width.
            double a = i * 0.35;
            add(++frame, Type::Move, {at.x + radius * static_cast<float>(std::cos(a)), at.y + radius * 0.6f * static_cast<float>(std::sin(a))}, 0);
        }
    }
    long end = frame + 1;
    add(end, Type::Up, at, 0);
    // A second finger presses while the first drags; it may still be down after the first lifts.
    if (dice_.Value() < 0.3f) {
        // From one frame after the first Down up to the frame of the first Up: for a drag from 100
        // to 160 that is 101 to 160, so finger 1 never comes before finger 0.
        long down = start + 1 + dice_.Range(0, static_cast<int>(end - start));
        long up = down + Frames(0.05, 2.0);
        Vec2 second = Anywhere();
        add(down, Type::Down, second, 1);
        for (long f = down + 1; f < up; f += 3) add(f, Type::Move, Jitter(second, 30), 1);
        add(up, Type::Up, second, 1);
    }
    // The app loses the screen mid-drag (a call, the home key) and comes back.
    if (dice_.Value() < 0.05f) {
        long lost = start + dice_.Range(0, static_cast<int>(end - start) + 1);
        add(lost, Type::FocusLost, {}, 0);
        add(lost + Frames(0.05, 2.0), Type::FocusGained, {}, 0);
    }
    // The second finger and the focus lines were added after the first finger's Up but can fall
    // earlier, and Act needs frame order. A stable sort keeps lines of one frame as added, so a
    // focus loss on the starting frame still comes after the Down.
    std::stable_sort(steps.begin(), steps.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    plan_.insert(plan_.end(), steps.begin(), steps.end());
}

void Toddler::PlanGrownUp(engine::World& world, long frame) {
    engine::Button* button = GrownUp::ButtonToTap(world);
    Vec2 at = FromUi(button->transform().position());
    Add(frame, Type::Down, at);
    Add(frame + 2, Type::Up, at);
    busyUntil_ = frame + Frames(0.3, 0.8);
}

void Toddler::Plan(engine::World& world, long frame) {
    if (GrownUp::ButtonToTap(world)) {
        // Each new plan with such a button showing has a 1 in 4 chance of calling the grown-up,
        // who then gets up to 8 taps in a row; until then the child plays on as usual.
        if (grownUpTaps_ == 0 && dice_.Value() < 0.25f) grownUpTaps_ = kGrownUpTaps;
        if (grownUpTaps_ > 0) {
            --grownUpTaps_;
            return PlanGrownUp(world, frame);
        }
    } else {
        grownUpTaps_ = 0;
    }
    SceneController* scene = SceneController::Exists() ? SceneController::Instance() : nullptr;
    std::optional<HandGesture> gesture = scene ? scene->CurrentGesture() : std::nullopt;
    // A gesture that starts off screen or under UI is dropped, and its share of the rolls below
    // (0.43 to 0.85) then goes to dragging from one thing to another.
    if (gesture && (!OnScreen(FromWorld(gesture->from)) ||
                    world.System<engine::CanvasSystem>().Raycast(InputEvent::ToScreen(FromWorld(gesture->from)))))
        gesture.reset();
    float r = dice_.Value();
    if (r < 0.01f) {
        Add(frame, Type::Back);
    } else if (r < 0.05f) {
        Add(frame, Type::FocusLost);
        Add(frame + Frames(0.1, 3.0), Type::FocusGained);
    } else if (r < 0.13f) {
        busyUntil_ = frame + Frames(0.2, 2.0);
        return;
    } else if (r < 0.35f) {
        PlanTaps(SomethingToTouch(world), 1, frame);
    } else if (r < 0.43f) {
        PlanTaps(SomethingToTouch(world), dice_.Range(2, 4), frame);
    } else if (gesture && r < 0.85f) {
        // As the guide hand shows it, give or take a small finger's aim.
        std::vector<Vec2> through;
        for (engine::Vec3 p : gesture->Waypoints()) through.push_back(Jitter(FromWorld(p), 12));
        PlanDrag(Jitter(FromWorld(gesture->from), 12), through, frame);
    } else if (r < 0.93f) {
        PlanDrag(SomethingToTouch(world), {SomethingToTouch(world)}, frame);
    } else {
        PlanDrag(Anywhere(), {Anywhere(), Anywhere()}, frame);
    }
    // The pause counts from the gesture's last line, not its first: after a drag whose last line
    // is at frame 160 the child waits until 163 to 196.
    busyUntil_ = (plan_.empty() ? frame : plan_.back().frame) + Frames(0.05, 0.6);
}
