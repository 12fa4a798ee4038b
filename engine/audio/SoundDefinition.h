#pragma once
// A sound as a level designer writes it in content/sounds/*.json: layers of tones, glides and noise,
// and tracks of notes for tunes. content/sounds/README.md describes every key.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise, PinkNoise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0;        // seconds from full level down to the sustain level
    float sustain = 1;      // level held until the release
    float release = 0.05f;  // seconds of fade after the voice's length
};

// A slow wobble: vibrato (depth in semitones) or tremolo (depth 0..1 of the level).
struct Wobble {
    float rate = 0;  // per second
    float depth = 0;
};

struct Filter {
    FilterType type = FilterType::None;
    std::vector<float> freq;  // Hz; several values glide evenly over the voice
    float q = 0.7f;
};

// An overtone: the wave again at `ratio` times the pitch.
struct Partial {
    float ratio = 1;
    float volume = 1;
};

// How one voice sounds; an effect's layer and a track's instrument share it.
struct Timbre {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    float volume = 1;
    Envelope envelope;
    bool hasEnvelope = false;  // written in the file (a layer filling a loop may not have one)
    Wobble vibrato;
    Wobble tremolo;
    Filter filter;
};

struct Layer {
    Timbre timbre;
    std::vector<float> freq{440};  // Hz; several values glide evenly over the layer's length
    float start = 0;               // seconds
    float length = -1;             // seconds before the release; negative: fills the whole sound
    uint32_t seed = 1;             // of the noise

    bool fillsSound() const { return length < 0; }
};

struct Note {
    std::vector<float> freqs;  // several for a chord
    float beat = 0;            // when it starts
    float beats = 1;           // how long it lasts (a quarter note is one beat)
};

struct Track {
    Timbre instrument;
    std::vector<Note> notes;  // rests are the gaps between them
    float beats = 0;          // the track's whole length, rests included
    float gate = 0.9f;        // part of each note held before its release
};

struct SoundDefinition {
    bool loop = false;
    bool tick = false;  // a soft interface tick (a button's click): the sound report holds it under the effects
    float volume = 1;
    float length = -1;  // seconds; negative: to the end of the last layer or of the tracks
    float tempo = 120;  // beats per minute
    std::vector<Layer> layers;
    std::vector<Track> tracks;

    float beatSeconds() const { return 60.0f / tempo; }
    float tracksSeconds() const { return tracks.empty() ? 0 : tracks.front().beats * beatSeconds(); }

    // Reads a definition; on the first problem returns false with `error` as
    // "<file>: <path inside it>: <what is wrong>".
    static bool FromJson(const nlohmann::json& j, const std::string& file, SoundDefinition& out, std::string& error);
};

}  // namespace engine
