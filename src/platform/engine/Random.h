#pragma once

#include <cstdint>

namespace engine {

// The engine's seedable random source: one generator for the whole engine run. Constructing an
// Application reseeds it with kDefaultSeed, so every run (and every test) starts from the same
// sequence unless the host sets another seed. Main thread only.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    // Restarts the sequence from `seed`.
    static void SetSeed(std::uint32_t seed);
    // The seed of the current sequence.
    static std::uint32_t Seed();

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    static float value();
};

}  // namespace engine
