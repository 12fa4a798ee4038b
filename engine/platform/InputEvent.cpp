/*
 * Converts an input event between its struct, a JSON line and two coordinate systems. FromLine
 * checks fields in turn and stops at the first fault, leaving the reason in error. Reading and
 * writing share kTypeNames, so the names agree both ways.
 */
#include "engine/platform/InputEvent.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/render/Screen.h"

namespace engine {

namespace {
// A new type needs a row here, a larger array size and its name in FromLine's error text; without
// a row FromLine refuses it as unknown.
constexpr std::array<std::pair<InputEvent::Type, const char*>, 6> kTypeNames{{
    {InputEvent::Type::Down, "down"},
    {InputEvent::Type::Move, "move"},
    {InputEvent::Type::Up, "up"},
    {InputEvent::Type::Back, "back"},
    {InputEvent::Type::FocusLost, "focus_lost"},
    {InputEvent::Type::FocusGained, "focus_gained"},
}};

const char* NameOf(InputEvent::Type type) {
    for (auto [t, name] : kTypeNames)
        if (t == type) return name;
    return "";
}

// Integers as integers, so that hand-written and recorded files read alike.
nlohmann::json Number(double value) {
    // The cast cuts off the fraction: 540.0 comes back equal and is written as 540, while 540.5
    // becomes 540, differs and stays 540.5.
    double whole = static_cast<double>(static_cast<long long>(value));
    return whole == value ? nlohmann::json(static_cast<long long>(value)) : nlohmann::json(value);
}
}  // namespace

// On a 540 x 960 play area, (270, 240) becomes (270 / 540 * 1080, 720 / 960 * 1920) = (540, 1440):
// scaled by two, with y flipped.
Vec2 InputEvent::ToReference(Vec2 screen) {
    double w = Screen::width(), h = Screen::height();
    return {static_cast<float>(screen.x / w * kReferenceWidth), static_cast<float>((h - screen.y) / h * kReferenceHeight)};
}

// Uses the size at the time of the call, so a recording fits another play area: (540, 1440) gives
// (270, 240) at 540 x 960 and (540, 480) at 1080 x 1920.
Vec2 InputEvent::ToScreen(Vec2 reference) {
    double w = Screen::width(), h = Screen::height();
    return {static_cast<float>(reference.x / kReferenceWidth * w), static_cast<float>(h - reference.y / kReferenceHeight * h)};
}

std::string InputEvent::ToLine() const {
    // The ordered variant keeps the keys as inserted; plain json would sort them.
    nlohmann::ordered_json line{{"frame", frame}, {"type", NameOf(type)}};
    if (IsPointer()) {
        line["x"] = Number(reference.x);
        line["y"] = Number(reference.y);
        if (finger != 0) line["finger"] = finger;
    }
    return line.dump();
}

std::optional<InputEvent> InputEvent::FromLine(const std::string& text, std::string& error) {
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // a throw.
    nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return error = "not a JSON object", std::nullopt;
    InputEvent event;
    auto frame = line.find("frame");
    // Parsed JSON holds a whole number from 0 up as unsigned.
    if (frame == line.end() || !frame->is_number_unsigned() || frame->get<uint64_t>() > static_cast<uint64_t>(kLastFrame))
        return error = "\"frame\" is not a frame number (0 to " + std::to_string(kLastFrame) + ")", std::nullopt;
    // The bound checked above fits even a 32-bit long.
    event.frame = frame->get<long>();
    auto type = line.find("type");
    if (type == line.end() || !type->is_string()) return error = "\"type\" is missing", std::nullopt;
    bool known = false;
    for (auto [t, name] : kTypeNames)
        if (*type == name) event.type = t, known = true;
    if (!known)
        return error = "unknown type \"" + type->get<std::string>() +
                       "\" (down, move, up, back, focus_lost, focus_gained)", std::nullopt;
    if (auto finger = line.find("finger"); finger != line.end()) {
        if (!finger->is_number_integer() || finger->get<long long>() < 0)
            return error = "\"finger\" is not a finger number (0 or more)", std::nullopt;
        event.finger = finger->get<int>();
    }
    // On back and focus lines any x and y are ignored. Pointer positions are not held to the
    // reference screen's bounds.
    if (event.IsPointer()) {
        auto x = line.find("x"), y = line.find("y");
        if (x == line.end() || y == line.end() || !x->is_number() || !y->is_number())
            return error = std::string("a \"") + NameOf(event.type) + "\" needs the numbers \"x\" and \"y\"", std::nullopt;
        event.reference = {x->get<float>(), y->get<float>()};
    }
    return event;
}

}  // namespace engine
