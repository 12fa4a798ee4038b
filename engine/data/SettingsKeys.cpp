/*
 * Keeps the declared keys in a function-local static, so registrars in any source file find it
 * already constructed.
 */
#include "engine/data/SettingsKeys.h"

namespace engine {

std::vector<SettingsKey>& SettingsKeys::All() {
    static std::vector<SettingsKey> keys;
    return keys;
}

// If a name is declared twice, the first declaration wins.
const SettingsKey* SettingsKeys::Find(std::string_view name) {
    for (const SettingsKey& key : All())
        if (key.name == name) return &key;
    return nullptr;
}

}  // namespace engine
