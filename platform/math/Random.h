#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A seedable random source. The mapping from the engine's bits to ranges is our
// own, so a seed gives the same sequence with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED);

    void Seed(std::uint64_t seed);
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();

    // The game's shared source, seeded from --seed (or the clock) at start-up.
    static Random& Shared();

private:
    std::mt19937_64 engine;
};

} // namespace platform
