#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/core/Random.h"

namespace kestrune {

// Random choice and shuffling on the engine's random source.
class ArrayUtil {
public:
    // The element at a uniformly random index; none for an empty list.
    template <class T>
    static std::optional<T> GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[RandomIndex(list.size())];
    }

    // In place: each step swaps a random element of the rest with the last one.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = list.size();
        while (n > 1) {
            const auto k = RandomIndex(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(count)));
    }
};

}  // namespace kestrune
