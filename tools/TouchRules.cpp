/*
 * Judges the boxes and shapes that TouchLayout measures and writes a message for each broken rule.
 * Instruments are checked alone, for the size of their touch area against their picture; screens
 * are checked in every shape, for button size, the strips at the top and bottom, and the gaps
 * between neighbours. CheckTouchRules appends to the caller's errors, while PrintTouchReport
 * writes the same measurements as text and judges nothing.
 */
#include "tools/TouchRules.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "tools/TouchLayout.h"

namespace tools {

namespace {
// The messages below spell these limits out in words (1.5 times, 150 px, 40 px, 3 %, 5 %), so a
// changed value needs its message changed too.
constexpr float kInstrumentGrowth = 1.5f;  // a small child's finger lands up to half an instrument off
constexpr float kButtonSide = 150;
constexpr float kGap = 40;
constexpr float kTopShare = 0.03f;     // the status bar and the phone's edge
constexpr float kBottomShare = 0.95f;  // from here down a child's wrist rests

// Rounds for display only; the rules compare the unrounded values. A button of 149.6 px is refused
// although its message reads 150.
std::string Px(float v) { return std::to_string(static_cast<long>(std::lround(v))); }
std::string Ratio(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}
std::string Size(const TouchBox& b) { return Px(b.width()) + " x " + Px(b.height()) + " px"; }
std::string Box(const TouchBox& b) { return "(" + Px(b.left) + ", " + Px(b.top) + ") " + Size(b); }
std::string At(const Touchable& t) { return t.file + ": " + t.path; }
// A circle as its centre and radius, a box as its corner and size; the parts of one area joined by " + ".
std::string Shapes(const Touchable& t) {
    std::string text;
    for (const TouchShape& s : t.shapes)
        text += (text.empty() ? "" : " + ") + (s.isCircle ? "circle (" + Px(s.x) + ", " + Px(s.y) + ") r " + Px(s.radius) + " px" : Box(s.box));
    return text.empty() ? "-" : text;
}
}  // namespace

void CheckInstrument(const InstrumentLook& look, std::vector<std::string>& errors) {
    const Touchable& t = look.measured;
    std::string at = At(t) + (look.look.empty() ? "" : " (look " + look.look + ")");
    // The later checks would only repeat this fault in other words, so the instrument is left
    // here.
    if (t.touch.width() <= 0 || t.touch.height() <= 0) {
        errors.push_back(at + ": no touch area; an instrument is picked by a collider tagged \"Instrument\" or \"Sensor\"");
        return;
    }
    if (!t.hasPicture) return;
    // Measured on the shapes a press is tested against, through the middle of the picture.
    float across = t.ReachThroughPicture(false), down = t.ReachThroughPicture(true);
    // A picture 200 px wide with a reach of 280 px gives 1.40 and is refused; 300 px gives 1.50
    // and passes. Both directions must pass.
    float wide = across / t.drawn.width(), high = down / t.drawn.height();
    if (wide < kInstrumentGrowth || high < kInstrumentGrowth)
        errors.push_back(at + ": touch area " + Px(across) + " x " + Px(down) + " px is " + Ratio(wide) + " x " + Ratio(high) +
                         " times its picture (" + Size(t.drawn) + "); an instrument's touch area is at least 1.5 times its picture in each direction");
    // Reach alone does not prove cover. A circle of radius 160 set 40 px to the right of a 200 x
    // 200 picture's centre reaches 1.60 and 1.55 times its size, yet the left corners lie 172 px
    // from its centre and stay out.
    if (!t.CoversPicture())
        errors.push_back(at + ": touch area " + Shapes(t) + " leaves part of its picture " + Box(t.drawn) +
                         " out; an instrument's touch area covers all of its picture");
}

// Shows a limit with one decimal only where it has one: 3 % of 2340 reads "70.2", 95 % of 1920
// reads "1824".
std::string Tenth(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    std::string s = text;
    return s.ends_with(".0") ? s.substr(0, s.size() - 2) : s;
}

// Each message names the screen's shape, as a layout may break a rule only on a taller or wider one.
void CheckScreen(const TouchScreen& screen, std::vector<std::string>& errors) {
    if (screen.forGrownUps) return;
    const std::string on = " (on a " + screen.shape.name + " screen, " + Px(screen.shape.width) + " x " + Px(screen.shape.height) + " px)";
    // On a screen 1920 high these are y = 57.6 and y = 1824; a touch area may reach exactly to
    // either.
    const float top = screen.shape.height * kTopShare, bottom = screen.shape.height * kBottomShare;
    for (size_t i = 0; i < screen.things.size(); ++i) {
        const Touchable& t = screen.things[i];
        // Instruments are left out here, as their size is judged against their picture in
        // CheckInstrument.
        if (!t.isInstrument && std::min(t.touch.width(), t.touch.height()) < kButtonSide)
            errors.push_back(At(t) + ": button " + Size(t.touch) + "; a button a child uses is at least 150 px in its smaller side" + on);
        if (t.touch.bottom > bottom)
            errors.push_back(At(t) + ": touch area reaches down to y = " + Px(t.touch.bottom) +
                             " px; nothing a child must touch lies in the bottom 5 % of the screen (y > " + Tenth(bottom) + ")" + on);
        if (t.touch.top < top)
            errors.push_back(At(t) + ": touch area reaches up to y = " + Px(t.touch.top) +
                             " px; nothing a child must touch lies in the top 3 % of the screen (y < " + Tenth(top) + ")" + on);
        // Starting at i + 1 meets each pair once, so a narrow gap gives one message, under the
        // earlier of the two.
        for (size_t k = i + 1; k < screen.things.size(); ++k) {
            const Touchable& other = screen.things[k];
            // Measured between the boxes round each whole touch area, so round areas count with
            // their corners. A gap of exactly 40 passes, and a negative one is reported as an
            // overlap by its depth.
            float gap = t.touch.GapTo(other.touch);
            if (gap >= kGap) continue;
            errors.push_back(At(t) + ": touch area " + (gap < 0 ? "overlaps " : "is " + Px(gap) + " px from ") + At(other) +
                             (gap < 0 ? "'s by " + Px(-gap) + " px" : "'s") + "; neighbouring touch areas are at least 40 px apart" + on);
        }
    }
}

// The instruments need one pass, as they do not depend on the screen; the screens are loaded and
// measured anew for each shape.
void CheckTouchRules(engine::World& world, std::vector<std::string>& errors) {
    for (const InstrumentLook& look : TouchLayout::Instruments(world, errors)) CheckInstrument(look, errors);
    for (const ScreenShape& shape : TouchLayout::Shapes())
        for (const TouchScreen& screen : TouchLayout::Screens(world, shape, errors)) CheckScreen(screen, errors);
}

void PrintTouchReport(engine::World& world, std::ostream& out) {
    // Takes the loading problems, which the report does not print.
    std::vector<std::string> loading;
    out << "Touch areas in px of the screen named: a box as (left, top) width x height, a circle as (centre) r radius\n";
    out << "instruments alone, at scale 1 with their pivot at the centre of the 1080 x 1920 reference screen\n";
    for (const InstrumentLook& look : TouchLayout::Instruments(world, loading))
        out << "  " << look.file << (look.look.empty() ? "" : " (look " + look.look + ")") << "  drawn "
            << (look.measured.hasPicture ? Box(look.measured.drawn) : "-") << "  touch " << Shapes(look.measured) << "\n";
    for (const ScreenShape& shape : TouchLayout::Shapes()) {
        for (const TouchScreen& screen : TouchLayout::Screens(world, shape, loading)) {
            out << screen.name << " on " << shape.name << " (" << Px(shape.width) << " x " << Px(shape.height) << ")"
                << (screen.forGrownUps ? " (for grown-ups)" : "") << "\n";
            for (const Touchable& t : screen.things) {
                // Starting at infinity lets the first other thing become the nearest; on a tie the
                // earlier one stays. A thing alone on its screen has no neighbour and gets "-",
                // and an overlap shows as a negative gap.
                float nearest = std::numeric_limits<float>::infinity();
                const Touchable* neighbour = nullptr;
                for (const Touchable& other : screen.things)
                    if (&other != &t && t.touch.GapTo(other.touch) < nearest) {
                        nearest = t.touch.GapTo(other.touch);
                        neighbour = &other;
                    }
                out << "  " << t.path << "  drawn " << (t.hasPicture ? Box(t.drawn) : "-") << "  touch " << Shapes(t) << "  gap "
                    << (neighbour ? Px(nearest) + " px to " + neighbour->path : "-") << "\n";
            }
        }
    }
}

}  // namespace tools
