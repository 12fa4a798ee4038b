#pragma once
// Lets content name an enumeration's members instead of their numbers. An enum opts in with
// ENUM_NAMES(Type, "FIRST", "SECOND", ...) for members numbered from 0.
#include <array>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

template <class E>
std::string_view EnumName(E value) {
    if constexpr (EnumNames<E>::kDefined) {
        auto i = static_cast<size_t>(value);
        if (i < EnumNames<E>::kNames.size()) return EnumNames<E>::kNames[i];
    }
    return {};
}

}  // namespace engine

#define ENUM_NAMES(E, ...)                                                                \
    template <>                                                                           \
    struct engine::EnumNames<E> {                                                         \
        static constexpr bool kDefined = true;                                            \
        static constexpr auto kNames = std::to_array<std::string_view>({__VA_ARGS__});   \
    }
