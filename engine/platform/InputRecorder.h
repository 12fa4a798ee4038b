#pragma once
// Writes everything the player does in a world to a file, one InputEvent line each, flushed as it
// comes so that a run that crashes still leaves its input behind.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/InputEvent.h"

namespace engine {

class Input;
class World;

class InputRecorder {
public:
    InputRecorder(World& world, const std::filesystem::path& file);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // False when the file could not be opened.
    bool ok() const { return out_.good(); }
    void Note(InputEvent::Type type, Vec2 screen);

private:
    World& world_;
    Input& input_;
    std::ofstream out_;
};

}  // namespace engine
