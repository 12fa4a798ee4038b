/*
 * Reads a whole input file, then plays it into a world. Load gives up on the first bad line,
 * Attach shuts out the platform's input, and each Feed call passes on the events now due through
 * the same Input calls the platform uses. fingers_ carries the pointer's finger from one Feed to
 * the next.
 */
#include "engine/platform/InputReplay.h"

#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace engine {

std::unique_ptr<InputReplay> InputReplay::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) return error = file.string() + ": cannot be read", nullptr;
    auto replay = std::unique_ptr<InputReplay>(new InputReplay);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so an error names the line as an editor shows
        // it.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        std::optional<InputEvent> event = InputEvent::FromLine(line, why);
        if (!event || !replay->Add(*event, why))
            return error = file.string() + ":" + std::to_string(number) + ": " + why, nullptr;
    }
    return replay;
}

bool InputReplay::Add(const InputEvent& event, std::string& error) {
    // Equal frames are allowed and keep their file order. Feed relies on this sorting, as it stops
    // at the first event not yet due.
    if (!events_.empty() && event.frame < events_.back().frame)
        return error = "frame " + std::to_string(event.frame) + " comes after frame " +
                       std::to_string(events_.back().frame), false;
    events_.push_back(event);
    return true;
}

InputReplay::~InputReplay() {
    // Hands the input back to the platform; the attached world must still exist here.
    if (attached_) attached_->System<Input>().replaying_ = false;
}

void InputReplay::Attach(World& world) {
    attached_ = &world;
    world.System<Input>().replaying_ = true;
}

void InputReplay::Feed(World& world) {
    Input& input = world.System<Input>();
    // Input refuses calls while this is set, so it is lifted for the loop and set again after it.
    input.replaying_ = false;
    // With events at frames 3, 3 and 7, a call at frame count 5 feeds the first two and leaves
    // next_ on the third.
    for (; next_ < events_.size() && events_[next_].frame <= world.time().frameCount; ++next_) {
        const InputEvent& e = events_[next_];
        Vec2 at = InputEvent::ToScreen(e.reference);
        switch (e.type) {
            case InputEvent::Type::Down:
                // Finger 0 down, 1 down, 1 up, 0 up reaches Input as one press and one release.
                if (fingers_.Press(e.finger)) input.Press(at);
                break;
            case InputEvent::Type::Move:
                // With nothing down a move is the mouse hovering, which a desktop recording keeps.
                if (fingers_.Follows(e.finger) || (!fingers_.down() && e.finger == 0)) input.Move(at);
                break;
            case InputEvent::Type::Up:
                if (fingers_.Release(e.finger)) input.Release(at);
                break;
            case InputEvent::Type::Back: input.PressBack(); break;
            case InputEvent::Type::FocusLost: input.FocusChanged(false); break;
            case InputEvent::Type::FocusGained: input.FocusChanged(true); break;
        }
    }
    input.replaying_ = true;
}

}  // namespace engine
