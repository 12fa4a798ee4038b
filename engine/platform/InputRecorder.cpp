/*
 * Hooks itself into the world's Input, which then calls Note for each event it accepts. The world
 * must outlive the recorder, whose destructor still reaches into that Input.
 */
#include "engine/platform/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace engine {

InputRecorder::InputRecorder(World& world, const std::filesystem::path& file)
    : world_(world), input_(world.System<Input>()), out_(file, std::ios::trunc) {
    input_.recorder_ = this;
}

InputRecorder::~InputRecorder() {
    // Another recorder may have taken the place since; it stays hooked.
    if (input_.recorder_ == this) input_.recorder_ = nullptr;
}

void InputRecorder::Note(InputEvent::Type type, Vec2 screen) {
    InputEvent event;
    event.frame = world_.time().frameCount;
    event.type = type;
    if (event.IsPointer()) event.reference = InputEvent::ToReference(screen);
    out_ << event.ToLine() << '\n' << std::flush;
}

}  // namespace engine
