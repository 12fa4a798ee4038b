/*
 * Keeps the one shared check list, created on first use so registrars can run during static
 * initialisation.
 */
#include "engine/data/AssetChecks.h"

namespace engine {

std::vector<AssetCheck>& AssetChecks::All() {
    static std::vector<AssetCheck> checks;
    return checks;
}

}  // namespace engine
