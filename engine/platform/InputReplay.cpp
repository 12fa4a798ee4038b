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
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        std::optional<InputEvent> event = InputEvent::FromLine(line, why);
        if (event && !replay->events_.empty() && event->frame < replay->events_.back().frame)
            why = "frame " + std::to_string(event->frame) + " comes after frame " +
                  std::to_string(replay->events_.back().frame), event.reset();
        if (!event) return error = file.string() + ":" + std::to_string(number) + ": " + why, nullptr;
        // The game's one pointer follows the first finger.
        if (event->finger == 0) replay->events_.push_back(*event);
    }
    return replay;
}

InputReplay::~InputReplay() {
    if (attached_) attached_->System<Input>().replaying_ = false;
}

void InputReplay::Attach(World& world) {
    attached_ = &world;
    world.System<Input>().replaying_ = true;
}

void InputReplay::Feed(World& world) {
    Input& input = world.System<Input>();
    input.replaying_ = false;
    for (; next_ < events_.size() && events_[next_].frame <= world.time().frameCount; ++next_) {
        const InputEvent& e = events_[next_];
        Vec2 at = InputEvent::ToScreen(e.reference);
        switch (e.type) {
            case InputEvent::Type::Down: input.Press(at); break;
            case InputEvent::Type::Move: input.Move(at); break;
            case InputEvent::Type::Up: input.Release(at); break;
            case InputEvent::Type::Back: input.PressBack(); break;
            case InputEvent::Type::FocusLost: input.FocusChanged(false); break;
            case InputEvent::Type::FocusGained: input.FocusChanged(true); break;
        }
    }
    input.replaying_ = true;
}

}  // namespace engine
