/*
 * Reads animation sets from JSON files and looks up animations in them by name. Loading runs from
 * the file through the set, each animation and its channels down to single keys, and a
 * FieldContext passed along the way records where in the file a value stands. The readers return
 * false at the first problem, which ends the load with that one error. What passes has its keys in
 * time order and inside the duration, as sampling needs. The same loader also serves a check
 * registered for the animations folder.
 */
#include "engine/anim/AnimationSet.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <utility>

#include "engine/data/AssetChecks.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kFolder = "animations";
constexpr float kLongestSeconds = 60;

// The curves a key may name; Flash is left out as it needs a count the file cannot give.
constexpr std::array<std::pair<const char*, Ease>, 16> kEaseNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
}};


// Refuses a misspelt key instead of ignoring it: "durration" fails with the list of names known at
// that place. It also guarantees an object, which the lookups by key in the callers depend on.
bool OnlyKeys(const json& j, std::initializer_list<const char*> known, const FieldContext& at) {
    if (!j.is_object()) {
        at.Error("expected an object, got " + JsonTypeName(j));
        return false;
    }
    for (const auto& item : j.items()) {
        if (std::any_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; })) continue;
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        at.Member(item.key()).Error("unknown key (known here: " + list + ")");
        return false;
    }
    return true;
}

// Names must match exactly, including case. On failure out is untouched and the error lists the
// accepted names.
bool ReadEase(const json& j, const FieldContext& at, Ease& out) {
    if (j.is_string())
        for (const auto& [name, ease] : kEaseNames)
            if (j.get<std::string>() == name) return out = ease, true;
    std::string list;
    for (const auto& entry : kEaseNames) list += (list.empty() ? "" : ", ") + std::string(entry.first);
    at.Error("expected an ease (" + list + "), got " + (j.is_string() ? "\"" + j.get<std::string>() + "\"" : JsonTypeName(j)));
    return false;
}

// The time of a key: inside the animation and not before the key ahead of it.
bool ReadKeyTime(const json& key, const FieldContext& at, float duration, float earliest, float& out) {
    // Tested before the lookup, since operator[] on a const json requires the key to exist. The
    // other readers test first for the same reason.
    if (!key.contains("time")) {
        at.Error("missing \"time\"");
        return false;
    }
    FieldContext timeAt = at.Member("time");
    if (!FieldCodec<float>::Set(out, key["time"], timeAt)) return false;
    if (out < 0 || out > duration) {
        timeAt.Error("must lie within the duration (0 to " + json(duration).dump() + ")");
        return false;
    }
    // Equal times pass, so two keys at 0.5 make a channel jump there from the first value to the
    // second.
    if (out < earliest) {
        timeAt.Error("keys must be in time order");
        return false;
    }
    return true;
}

// An empty list is an error; a channel that should stay unkeyed is left out of the animation
// altogether.
bool ReadKeyList(const json& list, const FieldContext& at) {
    if (list.is_array() && !list.empty()) return true;
    at.Error("expected a list of keys, got " + (list.is_array() ? std::string("an empty list") : JsonTypeName(list)));
    return false;
}

// The range applies to float channels only; for a Vec2 channel lo and hi are ignored.
template <class T>
bool ReadValue(const json& j, const FieldContext& at, T& out, float lo, float hi) {
    if (!FieldCodec<T>::Set(out, j, at)) return false;
    if constexpr (std::is_same_v<T, float>) {
        if (out < lo || out > hi) {
            at.Error("must be from " + json(lo).dump() + " to " + json(hi).dump());
            return false;
        }
    }
    return true;
}

// A missing channel is valid and leaves out empty, so sampling later does not touch that part of
// the pose. Keys are appended one by one, so after a failure out holds those read before the bad
// one.
template <class T>
bool ReadChannel(const json& anim, const char* name, const FieldContext& at, float duration,
                 std::vector<AnimationKey<T>>& out, float lo = -1e9f, float hi = 1e9f) {
    if (!anim.contains(name)) return true;
    FieldContext listAt = at.Member(name);
    const json& list = anim[name];
    if (!ReadKeyList(list, listAt)) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        FieldContext keyAt = listAt.Element(i);
        const json& key = list[i];
        if (!OnlyKeys(key, {"time", "value", "ease"}, keyAt)) return false;
        AnimationKey<T> k;
        // The last accepted key sets the earliest time for this one, and the first may start at 0.
        // With a duration of 2 and a previous key at 0.5, 0.3 is refused while 0.5 and 2 pass.
        if (!ReadKeyTime(key, keyAt, duration, out.empty() ? 0 : out.back().time, k.time)) return false;
        if (!key.contains("value")) {
            keyAt.Error("missing \"value\"");
            return false;
        }
        if (!ReadValue(key["value"], keyAt.Member("value"), k.value, lo, hi)) return false;
        if (key.contains("ease") && !ReadEase(key["ease"], keyAt.Member("ease"), k.ease)) return false;
        out.push_back(k);
    }
    return true;
}

// Works like ReadChannel, but a frame takes no ease, because sprites switch without blending.
bool ReadFrames(const json& anim, const FieldContext& at, float duration, std::vector<FrameKey>& out) {
    if (!anim.contains("frames")) return true;
    FieldContext listAt = at.Member("frames");
    const json& list = anim["frames"];
    if (!ReadKeyList(list, listAt)) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        FieldContext keyAt = listAt.Element(i);
        const json& key = list[i];
        if (!OnlyKeys(key, {"time", "sprite"}, keyAt)) return false;
        FrameKey k;
        if (!ReadKeyTime(key, keyAt, duration, out.empty() ? 0 : out.back().time, k.time)) return false;
        if (!key.contains("sprite")) {
            keyAt.Error("missing \"sprite\"");
            return false;
        }
        const json& sprite = key["sprite"];
        FieldContext spriteAt = keyAt.Member("sprite");
        if (!sprite.is_string()) {
            spriteAt.Error("expected the path of a sprite, got " + JsonTypeName(sprite));
            return false;
        }
        if (!FieldCodec<const Sprite*>::Set(k.sprite, sprite, spriteAt)) return false;
        out.push_back(k);
    }
    return true;
}

bool ReadAnimation(const json& j, const FieldContext& at, Animation& out) {
    if (!OnlyKeys(j, {"name", "duration", "offset", "rotation", "scale", "alpha", "frames"}, at)) return false;
    for (const char* required : {"name", "duration"})
        if (!j.contains(required)) {
            at.Error(std::string("missing \"") + required + "\"");
            return false;
        }
    if (!FieldCodec<std::string>::Set(out.name, j["name"], at.Member("name"))) return false;
    if (out.name.empty()) {
        at.Member("name").Error("must not be empty");
        return false;
    }
    FieldContext durationAt = at.Member("duration");
    // Must be read before the channels, whose key times are checked against it.
    if (!FieldCodec<float>::Set(out.duration, j["duration"], durationAt)) return false;
    // A step of the game may wait for an animation to end: one of hours would hold it for good.
    if (!(out.duration > 0) || out.duration > kLongestSeconds) {
        durationAt.Error("must be more than 0 seconds and at most " + std::to_string(static_cast<int>(kLongestSeconds)));
        return false;
    }
    // The chain stops at the first channel that fails. Only alpha has a narrow range, 0 to 1.
    return ReadChannel(j, "offset", at, out.duration, out.offset) &&
           ReadChannel(j, "rotation", at, out.duration, out.rotation) &&
           ReadChannel(j, "scale", at, out.duration, out.scale) &&
           ReadChannel(j, "alpha", at, out.duration, out.alpha, 0.0f, 1.0f) &&
           ReadFrames(j, at, out.duration, out.frames);
}

}  // namespace

// The pointer leads into the animations vector, so it is valid only while the set lives and that
// vector is unchanged. Returns null when no name matches exactly.
const Animation* AnimationSet::Find(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

// Accepts a null set and logs that case differently from a missing name. The result can still be
// null, so callers must test it.
const Animation* AnimationSet::FindOrLog(const AnimationSet* set, std::string_view animationName,
                                         std::string_view owner) {
    const Animation* found = set ? set->Find(animationName) : nullptr;
    if (!found)
        spdlog::warn("{}: no animation \"{}\" in {}", owner.empty() ? "animation" : owner, animationName,
                     set ? "\"" + set->name + "\"" : std::string("no animation set"));
    return found;
}

// On failure error gets the first message, and out may keep the animations read before the faulty
// one. The set's name is not filled in here.
bool AnimationSet::FromJson(const json& j, const std::string& file, AnimationSet& out, std::string& error) {
    IdScope scope;
    scope.file = file;
    std::vector<std::string> errors;
    FieldContext top(scope, errors, "");
    // Needs at least one recorded error, as front() on an empty vector is undefined; a reader must
    // therefore report before it returns false.
    auto fail = [&] { return error = errors.front(), false; };
    if (!OnlyKeys(j, {"animations"}, top)) return fail();
    FieldContext listAt = top.Member("animations");
    if (!j.contains("animations") || !j["animations"].is_array() || j["animations"].empty()) {
        listAt.Error("expected a list of animations");
        return fail();
    }
    const json& list = j["animations"];
    out.animations.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        Animation a;
        FieldContext at = listAt.Element(i);
        if (!ReadAnimation(list[i], at, a)) return fail();
        // Find returns the first match, so a second animation of the same name could never be
        // reached.
        if (out.Find(a.name)) {
            at.Member("name").Error("\"" + a.name + "\" is already an animation of this file");
            return fail();
        }
        out.animations.push_back(std::move(a));
    }
    return true;
}

// A path of "pets/cat" reads animations/pets/cat.json. Returns null with error set when the path,
// the file or its content is refused.
std::unique_ptr<AnimationSet> AssetTraits<AnimationSet>::Load(Resources&, const std::string& path, std::string& error) {
    const std::string file = std::string(kFolder) + "/" + path + ".json";
    // Matches two dots anywhere, so a name such as "a..b" is refused too.
    if (path.find("..") != std::string::npos) return error = file + ": animation paths stay inside the content folder", nullptr;
    json j;
    auto set = std::make_unique<AnimationSet>();
    if (!ReadJsonFile(file, j, error) || !AnimationSet::FromJson(j, file, *set, error)) return nullptr;
    // The set is named after its path, which FindOrLog prints in its warning.
    set->name = path;
    return set;
}

namespace {
// Registered during static initialisation. The check cuts the folder and its slash from the path,
// 11 characters, so "animations/cat" loads as "cat"; the path must come without its extension,
// which the loader adds itself.
const AssetCheckRegistrar animationCheck({kFolder, ".json", [](const std::string& path, std::string& error) {
                                              std::string name = path.substr(std::string(kFolder).size() + 1);
                                              return Resources::Get().Load<AnimationSet>(name, &error) != nullptr;
                                          }});
}  // namespace

}  // namespace engine
