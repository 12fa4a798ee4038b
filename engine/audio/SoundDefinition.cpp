/*
 * Turns the JSON of one sound into a SoundDefinition, or into a message about the first problem.
 * FromJson runs the readers as a short-circuit chain: the top-level keys, the plain members, the
 * layers and tracks through ReadList, and then CheckWhole, which compares parts that must already
 * be read. A reader that fails reports through its FieldContext, extended by a path step at each
 * level, and returns false up the chain. An absent optional key leaves the default from the
 * struct, and later checks use those defaults to tell that a key was not written.
 */
#include "engine/audio/SoundDefinition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/data/FieldCodec.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kHighestFreq = 20000;
// Bounds on what sizes the memory and the time a sound takes to synthesize: an effect lasts a
// second, a music loop under a minute.
constexpr float kMaxSeconds = 60;
constexpr float kMaxEnvelopeSeconds = 10;
constexpr double kMaxVoiceSeconds = 900;  // seconds of all voices and overtones together
constexpr size_t kMaxLayers = 64, kMaxTracks = 16, kMaxPartials = 16, kMaxGlide = 64, kMaxNotes = 4096, kMaxChord = 8;


// A stream prints up to six significant digits without trailing zeros, so 0.5 reads "0.5" in a
// message where std::to_string would give "0.500000".
std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

using Keys = std::initializer_list<const char*>;

// Every object may also hold a "comment" for the designer.
bool CheckKeys(const json& j, Keys known, const FieldContext& at, Keys more = {}) {
    // Refusing anything but an object here lets the readers that call this first look up members
    // without testing the type again.
    if (!j.is_object()) {
        at.Error("expected an object, got " + JsonTypeName(j));
        return false;
    }
    auto listed = [&](const std::string& key) {
        auto is = [&](const char* k) { return key == k; };
        return key == "comment" || std::any_of(known.begin(), known.end(), is) || std::any_of(more.begin(), more.end(), is);
    };
    // The first key that is neither listed nor "comment" ends the check. Without this a misspelt
    // optional key would pass unnoticed and its default would be used.
    for (const auto& item : j.items()) {
        if (listed(item.key())) continue;
        std::string list;
        for (Keys keys : {known, more})
            for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
        at.Member(item.key()).Error("unknown key (known here: " + list + ")");
        return false;
    }
    return true;
}

// The interval a number must lie in. The upper end is included; the lower end is too unless
// aboveLo is set, as for a frequency or a tempo-like divisor that may not be zero. NaN is refused,
// because its comparisons are false.
struct Range {
    float lo = 0;
    float hi = kNoLimit;
    bool aboveLo = false;  // lo itself is not allowed

    bool Holds(float v) const { return (aboveLo ? v > lo : v >= lo) && v <= hi; }
    std::string Describe() const {
        if (hi == kNoLimit) return (aboveLo ? "must be above " : "must be at least ") + Show(lo);
        return "must be from " + Show(lo) + " to " + Show(hi);
    }
};

constexpr Range kNotNegative{0, kNoLimit, false};
constexpr Range kUnit{0, 1, false};
constexpr Range kAudible{0, kHighestFreq, true};
constexpr Range kSoundTime{0, kMaxSeconds, false};
constexpr Range kEnvelopeTime{0, kMaxEnvelopeSeconds, false};

// A list no longer than `most` items; reports a longer one.
bool AtMost(size_t count, size_t most, const char* what, const FieldContext& at) {
    if (count <= most) return true;
    at.Error("holds " + std::to_string(count) + " " + what + ", at most " + std::to_string(most));
    return false;
}

// The value is stored before its range is checked, so after a failure `out` may hold the refused
// number. Callers must give up on false and not go on with the result.
bool CheckNumber(const json& value, float& out, Range range, const FieldContext& at) {
    if (!FieldCodec<float>::Set(out, value, at)) return false;
    if (range.Holds(out)) return true;
    at.Error(range.Describe() + ", got " + Show(out));
    return false;
}

// An optional number member; `out` keeps its default when the key is absent.
bool ReadNumber(const json& obj, const char* key, float& out, Range range, const FieldContext& at) {
    auto it = obj.find(key);
    return it == obj.end() || CheckNumber(*it, out, range, at.Member(key));
}

// A frequency, or a list of them for a glide.
bool ReadFreqs(const json& obj, const char* key, std::vector<float>& out, const FieldContext& at) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    FieldContext here = at.Member(key);
    if (it->is_number()) {
        // A single number becomes a list of one, so the synthesizer sees the same type for a
        // steady pitch and for a glide.
        out.assign(1, 0);
        return CheckNumber(*it, out[0], kAudible, here);
    }
    if (!it->is_array() || it->empty()) {
        here.Error("expected a frequency in Hz or a list of them, got " + JsonTypeName(*it));
        return false;
    }
    // The count is checked before the list is sized, so an oversized list costs no allocation
    // here.
    if (!AtMost(it->size(), kMaxGlide, "frequencies", here)) return false;
    out.assign(it->size(), 0);
    for (size_t i = 0; i < it->size(); ++i)
        if (!CheckNumber((*it)[i], out[i], kAudible, here.Element(i))) return false;
    return true;
}

// Looks a string up in a table of names and stores the paired enum value. The match is exact,
// including case, and a failed lookup lists the whole table in the message. An absent key succeeds
// and leaves `out` alone.
template <class E, size_t N>
bool ReadName(const json& obj, const char* key, E& out, const std::array<std::pair<const char*, E>, N>& names,
              const char* what, const FieldContext& at) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    FieldContext here = at.Member(key);
    std::string name;
    if (!FieldCodec<std::string>::Set(name, *it, here)) return false;
    for (const auto& [n, value] : names)
        if (name == n) return out = value, true;
    std::string list;
    for (const auto& [n, value] : names) list += (list.empty() ? "" : ", ") + std::string(n);
    here.Error("unknown " + std::string(what) + " \"" + name + "\" (known: " + list + ")");
    return false;
}

constexpr std::array<std::pair<const char*, Wave>, 6> kWaves{{{"sine", Wave::Sine},
                                                               {"triangle", Wave::Triangle},
                                                               {"square", Wave::Square},
                                                               {"saw", Wave::Saw},
                                                               {"noise", Wave::Noise},
                                                               {"pink_noise", Wave::PinkNoise}}};
// FilterType::None has no name here; a file gets it by leaving "filter" out.
constexpr std::array<std::pair<const char*, FilterType>, 3> kFilters{
    {{"lowpass", FilterType::LowPass}, {"highpass", FilterType::HighPass}, {"bandpass", FilterType::BandPass}}};

bool ReadEnvelope(const json& j, Envelope& out, const FieldContext& at) {
    return CheckKeys(j, {"attack", "decay", "sustain", "release"}, at) &&
           ReadNumber(j, "attack", out.attack, kEnvelopeTime, at) && ReadNumber(j, "decay", out.decay, kEnvelopeTime, at) &&
           ReadNumber(j, "sustain", out.sustain, kUnit, at) && ReadNumber(j, "release", out.release, kEnvelopeTime, at);
}

// The caller passes the range for depth because its unit differs: semitones up to 12 for vibrato,
// a share of the level from 0 to 1 for tremolo.
bool ReadWobble(const json& j, Wobble& out, Range depth, const FieldContext& at) {
    return CheckKeys(j, {"rate", "depth"}, at) && ReadNumber(j, "rate", out.rate, Range{0, 1000}, at) &&
           ReadNumber(j, "depth", out.depth, depth, at);
}

bool ReadFilter(const json& j, Filter& out, const FieldContext& at) {
    if (!CheckKeys(j, {"type", "freq", "q"}, at)) return false;
    // Both keys are required because their defaults, type None and an empty frequency list, do not
    // describe a filter.
    if (!j.contains("type") || !j.contains("freq")) {
        at.Error("a filter needs a \"type\" and a \"freq\"");
        return false;
    }
    return ReadName(j, "type", out.type, kFilters, "filter type", at) && ReadFreqs(j, "freq", out.freq, at) &&
           ReadNumber(j, "q", out.q, Range{0, 20, true}, at);
}

bool ReadPartials(const json& j, std::vector<Partial>& out, const FieldContext& at) {
    if (!j.is_array() || j.empty()) {
        at.Error("expected a list of [ratio, volume] pairs, got " + JsonTypeName(j));
        return false;
    }
    if (!AtMost(j.size(), kMaxPartials, "partials", at)) return false;
    // The list replaces the default partial instead of adding to it: [[2, 0.5]] sounds only the
    // octave, and the fundamental must be written as [1, 1] to be heard. Since an empty list was
    // refused above, a timbre keeps at least one partial.
    out.assign(j.size(), Partial{});
    for (size_t i = 0; i < j.size(); ++i) {
        FieldContext here = at.Element(i);
        if (!j[i].is_array() || j[i].size() != 2) {
            here.Error("expected [ratio, volume], got " + JsonTypeName(j[i]));
            return false;
        }
        if (!CheckNumber(j[i][0], out[i].ratio, Range{0, 64, true}, here.Child("[0]")) ||
            !CheckNumber(j[i][1], out[i].volume, Range{0, 100}, here.Child("[1]")))
            return false;
    }
    return true;
}

// An initializer_list only refers to its array. Declared at namespace scope, the array lives as
// long as the program, so the list can be passed around freely.
constexpr Keys kTimbreKeys = {"wave", "volume", "envelope", "vibrato", "tremolo", "filter", "partials"};

// The keys shared by layers and instruments.
bool ReadTimbre(const json& j, Timbre& out, const FieldContext& at) {
    // Does not check for unknown keys, because a layer allows more of them than an instrument;
    // each caller runs CheckKeys first with its own list.
    if (!ReadName(j, "wave", out.wave, kWaves, "wave", at) || !ReadNumber(j, "volume", out.volume, Range{0, 100}, at))
        return false;
    if (auto it = j.find("envelope"); it != j.end()) {
        // Records that the key was written, even if its values equal the defaults; CheckWhole
        // needs that to refuse an envelope on a layer that fills a loop.
        out.hasEnvelope = true;
        if (!ReadEnvelope(*it, out.envelope, at.Member("envelope"))) return false;
    }
    if (auto it = j.find("vibrato"); it != j.end() && !ReadWobble(*it, out.vibrato, Range{0, 12}, at.Member("vibrato")))
        return false;
    if (auto it = j.find("tremolo"); it != j.end() && !ReadWobble(*it, out.tremolo, kUnit, at.Member("tremolo")))
        return false;
    if (auto it = j.find("filter"); it != j.end() && !ReadFilter(*it, out.filter, at.Member("filter"))) return false;
    if (auto it = j.find("partials"); it != j.end() && !ReadPartials(*it, out.partials, at.Member("partials")))
        return false;
    return true;
}

bool ReadLayer(const json& j, Layer& out, const FieldContext& at) {
    if (!CheckKeys(j, kTimbreKeys, at, {"freq", "start", "length", "seed"})) return false;
    // A written length lies from 0 to 60, so the negative default remains only when the key is
    // absent, and that is what fillsSound tests.
    if (!ReadTimbre(j, out.timbre, at) || !ReadFreqs(j, "freq", out.freq, at) ||
        !ReadNumber(j, "start", out.start, kSoundTime, at) || !ReadNumber(j, "length", out.length, kSoundTime, at))
        return false;
    if (auto it = j.find("seed"); it != j.end()) {
        int seed = 0;
        FieldContext here = at.Member("seed");
        if (!FieldCodec<int>::Set(seed, *it, here)) return false;
        // Tested before the cast: -1 as a uint32_t would turn into 4294967295 and pass for a valid
        // seed.
        if (seed < 0) {
            here.Error("must be at least 0, got " + std::to_string(seed));
            return false;
        }
        out.seed = static_cast<uint32_t>(seed);
    }
    return true;
}

// "C5", "F#4", "Bb3": the frequency of that key in equal temperament, A4 = 440 Hz.
bool PitchFreq(const std::string& name, float& freq) {
    // Semitones above C, because the octave number changes at C and not at A: A4 lies 9 above C4,
    // not below it.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semitone = kSemitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') semitone++, i++;
    else if (name[i] == 'b') semitone--, i++;
    // Exactly one character, the octave digit, must remain. The length is compared first, so "C#"
    // is refused before a missing digit is looked at.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. Bb3 gives 12 * 4 + 10 = 58, about 233.1 Hz. A flat
    // on C goes below the octave without special care: Cb4 gives 59, the same key as B3.
    int midi = 12 * (name[i] - '0' + 1) + semitone;
    freq = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return true;
}

// "4" a quarter note (one beat), "8" an eighth, "2." a dotted half...
bool NoteBeats(const std::string& token, float& beats) {
    bool dotted = !token.empty() && token.back() == '.';
    std::string value = dotted ? token.substr(0, token.size() - 1) : token;
    // "8." gives 4 / 8 * 1.5 = 0.75 beats. Each possible length is a multiple of 1/16 beat, which
    // a float holds exactly, so sums of them can be compared for equality in CheckWhole. A lone
    // "." leaves an empty value and matches nothing.
    for (int n : {1, 2, 4, 8, 16, 32})
        if (value == std::to_string(n)) return beats = 4.0f / n * (dotted ? 1.5f : 1.0f), true;
    return false;
}

// One string of "pitch length" pairs, e.g. "C5 8  E5 8  r 4  C4+E4+G4 2"; "|" may mark bars.
bool ReadNoteText(const std::string& text, Track& track, const FieldContext& at) {
    std::istringstream in(text);
    std::string pitch, length;
    // Track.beats serves as the clock: a note starts at its current value, which then moves on by
    // the note's length. In the example above C5 starts at 0, E5 at 0.5, the rest covers 1 to 2,
    // and the chord starts at 2 and leaves the track 4 beats long.
    while (in >> pitch) {
        if (pitch == "|") continue;
        // A bar mark may stand between pairs but not between a pitch and its length.
        if (!(in >> length) || length == "|") {
            at.Error("\"" + pitch + "\" needs a length after it (1, 2, 4, 8, 16 or 32; a dot for dotted)");
            return false;
        }
        Note note{{}, track.beats, 0};
        if (!NoteBeats(length, note.beats)) {
            at.Error("unknown length \"" + length + "\" after \"" + pitch + "\" (1, 2, 4, 8, 16 or 32; a dot for dotted)");
            return false;
        }
        track.beats += note.beats;
        // A rest has already moved the clock; it stores no note and does not count towards
        // kMaxNotes.
        if (pitch == "r") continue;
        // The limit covers the whole track, since notes from earlier lines are already in the
        // list; a chord counts as one note.
        if (!AtMost(track.notes.size() + 1, kMaxNotes, "notes", at)) return false;
        std::istringstream chord(pitch);
        for (std::string key; std::getline(chord, key, '+');) {
            float freq = 0;
            if (!PitchFreq(key, freq)) {
                at.Error("unknown note \"" + key + "\" (a letter A-G, # or b, an octave 0-8; r for a rest)");
                return false;
            }
            note.freqs.push_back(freq);
        }
        if (!AtMost(note.freqs.size(), kMaxChord, "keys in one chord", at)) return false;
        track.notes.push_back(std::move(note));
    }
    return true;
}

bool ReadTrack(const json& j, Track& out, const FieldContext& at) {
    if (!CheckKeys(j, {"instrument", "notes", "gate"}, at) || !ReadNumber(j, "gate", out.gate, Range{0, 1, true}, at))
        return false;
    if (auto it = j.find("instrument"); it != j.end()) {
        FieldContext here = at.Member("instrument");
        if (!CheckKeys(*it, kTimbreKeys, here) || !ReadTimbre(*it, out.instrument, here)) return false;
    }
    auto notes = j.find("notes");
    FieldContext here = at.Member("notes");
    if (notes == j.end()) {
        at.Error("a track needs \"notes\"");
        return false;
    }
    if (notes->is_string()) return ReadNoteText(notes->get<std::string>(), out, here);
    if (!notes->is_array()) {
        here.Error("expected a string of notes or a list of them, got " + JsonTypeName(*notes));
        return false;
    }
    // Each line continues where the previous one stopped, as ReadNoteText appends to the same
    // track. A line is thus a way to split a long tune, not a separate voice.
    for (size_t i = 0; i < notes->size(); ++i) {
        std::string text;
        FieldContext line = here.Element(i);
        if (!FieldCodec<std::string>::Set(text, (*notes)[i], line) || !ReadNoteText(text, out, line)) return false;
    }
    return true;
}

// Reads an optional list by sizing `out` to match and handing each element to `read`, with the
// element's index in the path for messages. The key also serves as the noun in the message about
// too many items.
template <class T>
bool ReadList(const json& j, const char* key, size_t most, std::vector<T>& out,
              bool (*read)(const json&, T&, const FieldContext&), const FieldContext& at) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    FieldContext here = at.Member(key);
    if (!it->is_array()) {
        here.Error("expected a list, got " + JsonTypeName(*it));
        return false;
    }
    if (!AtMost(it->size(), most, key, here)) return false;
    out.assign(it->size(), T{});
    for (size_t i = 0; i < it->size(); ++i)
        if (!read((*it)[i], out[i], here.Element(i))) return false;
    return true;
}

// The rules that tie the parts together, so that every definition that reads also renders.
bool CheckWhole(const SoundDefinition& def, const FieldContext& at) {
    if (def.layers.empty() && def.tracks.empty()) {
        at.Error("a sound needs \"layers\" or \"tracks\"");
        return false;
    }
    // Tracks must end together, or a loop would have no single seam. This check also lets the code
    // below, and tracksSeconds, use the first track for all of them.
    for (size_t i = 1; i < def.tracks.size(); ++i)
        if (def.tracks[i].beats != def.tracks[0].beats) {
            at.Member("tracks").Element(i).Error(
                "lasts " + Show(def.tracks[i].beats) + " beats, tracks[0] lasts " + Show(def.tracks[0].beats));
            return false;
        }
    if (!def.tracks.empty() && def.tracks[0].beats <= 0) {
        at.Member("tracks").Error("the tracks hold no notes");
        return false;
    }
    // Length is negative unless the file gave one, so 0 or more means that it was written.
    if (def.loop && !def.tracks.empty() && def.length >= 0) {
        at.Member("length").Error("a looping tune lasts as long as its tracks; leave \"length\" out");
        return false;
    }
    // A layer without a length takes it from the sound's length or from the tracks; with neither
    // there is nothing to fill.
    bool lengthKnown = def.length > 0 || !def.tracks.empty();
    for (size_t i = 0; i < def.layers.size(); ++i) {
        const Layer& layer = def.layers[i];
        FieldContext here = at.Member("layers").Element(i);
        if (!layer.fillsSound()) continue;
        if (!lengthKnown) {
            here.Error("a layer without \"length\" fills the sound, so the sound needs a \"length\"");
            return false;
        }
        if (def.loop && layer.timbre.hasEnvelope) {
            here.Member("envelope").Error("a layer filling a loop has no envelope (it would be heard at the seam)");
            return false;
        }
    }
    // Without tracks or a length nothing says where the loop turns, even if each layer has its own
    // length.
    if (def.loop && def.tracks.empty() && def.length <= 0) {
        at.Error("a looping sound needs a \"length\" (or tracks)");
        return false;
    }
    if (def.tracksSeconds() > kMaxSeconds) {
        at.Member("tracks").Error("last " + Show(def.tracksSeconds()) + " seconds, at most " + Show(kMaxSeconds));
        return false;
    }
    // Every voice is synthesized in full, each overtone again: bound the work, not only the length.
    double fill = def.length > 0 ? def.length : def.tracksSeconds(), work = 0;
    for (const Layer& layer : def.layers)
        work += (layer.fillsSound() ? fill : layer.length + layer.timbre.envelope.release) *
                static_cast<double>(layer.timbre.partials.size());
    // A quarter-note chord of three keys at tempo 120, with a release of 0.05 s and two partials,
    // counts (0.5 + 0.05) * 3 * 2 = 3.3 s. The gate is left out, which can only make the estimate
    // higher, and repeated notes count each time although SynthScore::Of merges them into one
    // voice.
    for (const Track& track : def.tracks)
        for (const Note& note : track.notes)
            work += (note.beats * def.beatSeconds() + track.instrument.envelope.release) *
                    static_cast<double>(note.freqs.size() * track.instrument.partials.size());
    if (work > kMaxVoiceSeconds) {
        at.Error("asks for " + Show(static_cast<float>(work)) + " seconds of voices to synthesize, at most " +
                 Show(static_cast<float>(kMaxVoiceSeconds)));
        return false;
    }
    return true;
}

}  // namespace

// On failure `out` may be partly filled, and `error` is set; on success `error` is left untouched.
bool SoundDefinition::FromJson(const json& j, const std::string& file, SoundDefinition& out, std::string& error) {
    IdScope scope;
    scope.file = file;
    std::vector<std::string> errors;
    FieldContext at(scope, errors, "");
    // Clears what the caller's object held, as absent keys would otherwise keep values from an
    // earlier read.
    out = SoundDefinition{};
    bool ok = CheckKeys(j, {"loop", "tick", "volume", "length", "tempo", "layers", "tracks"}, at);
    for (auto [key, flag] : {std::pair{"loop", &out.loop}, std::pair{"tick", &out.tick}})
        if (auto it = j.find(key); ok && it != j.end()) ok = FieldCodec<bool>::Set(*flag, *it, at.Member(key));
    // The lower bound on tempo keeps beatSeconds from dividing by zero. CheckWhole stands last
    // because it needs all the members, and the chain stops at the first failure, so
    // errors.front() is the problem to show.
    ok = ok && ReadNumber(j, "volume", out.volume, kNotNegative, at) &&
         ReadNumber(j, "length", out.length, Range{0, kMaxSeconds, true}, at) && ReadNumber(j, "tempo", out.tempo, Range{10, 400}, at) &&
         ReadList(j, "layers", kMaxLayers, out.layers, &ReadLayer, at) &&
         ReadList(j, "tracks", kMaxTracks, out.tracks, &ReadTrack, at) &&
         CheckWhole(out, at);
    if (!ok) error = errors.empty() ? file + ": could not be read" : errors.front();
    return ok;
}

}  // namespace engine
