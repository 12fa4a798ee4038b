#pragma once
// The engine's one random generator, so the same seed replays the same game.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    // Shuffles in place, each order as likely.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int index = 0; index < count; ++index) std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(Range(index, count))]);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
