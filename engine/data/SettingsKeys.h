#pragma once
// The keys of the saved data that the game declares, with what each may hold. The settings store
// checks a file's values against them when it reads it and keeps counters inside their range when
// they are written. Declare with a static SettingsKeysRegistrar next to the code that owns the keys.
#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SettingsKey {
    enum class Kind { Int, Float, String };
    std::string name;
    Kind kind = Kind::Int;
    int min = INT_MIN;  // the range of an Int key
    int max = INT_MAX;
};

class SettingsKeys {
public:
    static std::vector<SettingsKey>& All();
    // Null for a key nobody declared.
    static const SettingsKey* Find(std::string_view name);
};

struct SettingsKeysRegistrar {
    SettingsKeysRegistrar(std::initializer_list<SettingsKey> keys) {
        SettingsKeys::All().insert(SettingsKeys::All().end(), keys);
    }
};

}  // namespace engine
