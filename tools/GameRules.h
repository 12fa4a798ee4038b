#pragma once
// The game's own rules on its content, beyond what loading checks: the scene list, the objects the
// game scene needs, one patient per CHARACTER_NAME with stages and instruments. What the checker
// passes, the game can run.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

// Appends one message per broken rule, naming the file and the path inside it.
void CheckGameRules(engine::World& world, std::vector<std::string>& errors);

}  // namespace tools
