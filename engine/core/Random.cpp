#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

// PCG32 (XSH RR output, 64-bit LCG state): small, fast and the same on every platform. The
// generator is meant for the main thread.
struct Pcg32 {
    static constexpr uint64_t k_multiplier = 6364136223846793005ull;
    static constexpr uint64_t k_increment = 1442695040888963407ull;
    uint64_t state = 0;

    void Seed(uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
    uint32_t Next() {
        const uint64_t old = state;
        state = old * k_multiplier + k_increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return g;
    }();
    return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) { Generator().Seed(seed); }

uint32_t Random::NextUInt() { return Generator().Next(); }

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Rejection keeps every value of the range equally likely.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    uint32_t r = NextUInt();
    while (r > limit) r = NextUInt();
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both ends reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding must not step outside the interval.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the square: plain arithmetic, so the sequence does not depend on the libm.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
