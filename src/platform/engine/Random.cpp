#include "platform/engine/Random.h"

#include <random>

namespace engine {

namespace {

struct State {
    std::uint32_t seed = Random::kDefaultSeed;
    std::mt19937 generator{Random::kDefaultSeed};
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
    state().seed = seed;
    state().generator.seed(seed);
}

std::uint32_t Random::Seed() { return state().seed; }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn in 64 bits, so that the full 32-bit span fits.
    std::uniform_int_distribution<std::int64_t> distribution(
        minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<std::int32_t>(distribution(state().generator));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits give every float step of [0, 1] with the same chance; 2^24 maps to 1.
    const std::uint32_t bits = state().generator() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
