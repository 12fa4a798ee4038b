#pragma once
// The game's own rules on its content, beyond what loading checks: the scene list, the objects the
// game scene needs, at least two patients, each with a name for its events, a home card, stages
// and instruments, and the stage flags its instruments need. What the checker passes, the game can run.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

// Appends one message per broken rule, naming the file and the path inside it.
void CheckGameRules(engine::World& world, std::vector<std::string>& errors);

}  // namespace tools
