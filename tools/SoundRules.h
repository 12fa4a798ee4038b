#pragma once
// The rules a single sound can break, checked on every definition in content/sounds/ as the game
// plays it: rendered through the mixer at the gain of the source that plays it (the game scene's
// AudioManager: music, effects or the instrument's loop). No true peak over -1 dBTP, no jump of
// more than 0.05 full scale as a sound or a part of it starts out of silence, and each kind within
// its band of loudness over its loudest 400 ms, so that effects sit within 6 dB of each other,
// soft ticks 6 to 12 dB under them and instrument loops within 4 dB of each other.
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

// One definition as played.
struct SoundReading {
    enum class Kind { Effect, Tick, Loop, Music, Unused };
    std::string clip;  // "sounds/brush"
    Kind kind = Kind::Unused;
    float gain = 1;         // the source's volume it plays at
    double peak = 0;        // dBFS
    double truePeak = 0;    // dBTP
    double loudest = 0;     // LUFS over its loudest 400 ms
    double onsetJump = 0;   // full scale
    double onsetAt = 0;     // seconds into the sound
};

// Every definition under content/sounds/, read at its in-game gain; a problem finding the gains
// (no AudioManager in the game scene) is appended to `errors`.
std::vector<SoundReading> ReadSounds(engine::World& world, std::vector<std::string>& errors);
// Appends one message per broken rule, naming the file.
void CheckSoundRules(const std::vector<SoundReading>& sounds, std::vector<std::string>& errors);
// The bands, then one line per definition.
void PrintSoundReport(const std::vector<SoundReading>& sounds, std::ostream& out);

}  // namespace tools
