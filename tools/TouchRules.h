#pragma once
// The rules that make the game playable by small fingers, checked over the content's screens,
// popups and instruments (and by the tests on screens as the game shows them): an instrument's
// touch area covers its picture and is at least 1.5 times it in each direction, a button is at
// least 150 px in its smaller side, neighbouring touch areas are at least 40 px apart at their
// nearest points, and nothing to touch lies in the top 3 % or bottom 5 % of the screen
// (sizes in px of a screen 1080 across or 1920 high), on a tall phone, the reference and a tablet.
// A grown-up's check is left out of the child's rules.
#include <ostream>
#include <string>
#include <vector>

#include "tools/TouchLayout.h"

namespace engine {
class World;
}

namespace tools {

// Appends one message per broken rule: the file, the path inside it, what was measured, the rule.
void CheckTouchRules(engine::World& world, std::vector<std::string>& errors);
// The same rules on one instrument alone and on one screen, however they were measured.
void CheckInstrument(const InstrumentLook& look, std::vector<std::string>& errors);
void CheckScreen(const TouchScreen& screen, std::vector<std::string>& errors);
// Each touchable thing per screen with its drawn box, its touch box and its nearest neighbour's gap.
void PrintTouchReport(engine::World& world, std::ostream& out);

}  // namespace tools
