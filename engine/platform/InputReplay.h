#pragma once
// Plays a recorded (or hand-written) input file into a world instead of the player: the platform's
// own input is ignored from then on, and each line is fed before the frame after the one it names,
// as the platform would have fed it. With the same seed and content the same run follows.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FirstFinger.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class World;

class InputReplay {
public:
    // The file read whole, or none with `error` naming the file and the line at fault.
    static std::unique_ptr<InputReplay> Load(const std::filesystem::path& file, std::string& error);
    // An empty replay that lines are added to as the run goes (a test that chooses its input from
    // what is on screen): it plays them through the same path as a file.
    InputReplay() = default;
    ~InputReplay();
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

    // One more line; false, with `error` saying why, when it comes before the last line's frame.
    bool Add(const InputEvent& event, std::string& error);
    // Takes the world's input over from the platform.
    void Attach(World& world);
    // Feeds the lines of the frame the world is at; call between frames. Of the pointer lines only
    // the first finger down is played, until it lifts (FirstFinger).
    void Feed(World& world);
    // The frame of the last line (-1 for an empty file).
    long lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
    FirstFinger fingers_;
    World* attached_ = nullptr;
};

}  // namespace engine
