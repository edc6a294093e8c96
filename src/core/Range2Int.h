#pragma once
// An inclusive integer range edited inside data assets (counts and lengths), with a uniform draw
// from the engine's generator. Data files write it as {"min": 1, "maxInclusive": 6}.

#include <cstdint>

namespace engine {
class FieldReader;
}

namespace Orvane::Utils {

struct Range2Int {
    int32_t min = 0;
    int32_t maxInclusive = 0;

    Range2Int() = default;
    Range2Int(int min, int max) : min(min), maxInclusive(max) {}

    // Uniform in [min, maxInclusive], both ends possible; min when the range is reversed.
    int32_t RandomInRange() const;

    // Both ends are required; a reversed range is accepted (it draws its min).
    void LoadFields(const engine::FieldReader& fields);
};

}  // namespace Orvane::Utils
