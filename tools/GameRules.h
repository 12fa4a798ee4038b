#pragma once
// The game's own rules on its content, beyond what loading checks: the scene list, the objects the
// game scene needs, lists read by an enumeration's members (sounds, brackets), at least two
// patients, each with a name for its events, a home card, stages and instruments, the stage flags
// its instruments need, each instrument with its sensor and something in its patient to work on,
// each tooth with the kind and layers its treatment needs. What the checker passes, a child can finish.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tools {

// Appends one message per broken rule, naming the file and the path inside it; and, to
// `warnings` when given, one per thing written in content that changes nothing (an override equal
// to what the game derives without it).
void CheckGameRules(engine::World& world, std::vector<std::string>& errors, std::vector<std::string>* warnings = nullptr);

}  // namespace tools
