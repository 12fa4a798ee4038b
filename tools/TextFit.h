#pragma once
// The check that every translated grown-up text fits where it is shown: for each language the
// content has a catalogue for, each text of the scenes, the prefabs and the service cards (consent,
// advertisements, banner), and the texts the code puts into a box (the toast, an ad's countdown),
// laid out in its box in the language; one that needs more room, or breaks a word between letters,
// is refused naming the language, the text and where it is.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

void CheckTranslatedTexts(engine::World& world, std::vector<std::string>& errors);

}  // namespace tools
