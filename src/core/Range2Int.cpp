#include "src/core/Range2Int.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"

#include <limits>

namespace Orvane::Utils {

int32_t Range2Int::RandomInRange() const {
    constexpr int32_t k_intMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t k_intMax = std::numeric_limits<int32_t>::max();

    if (maxInclusive < min) return min;
    if (maxInclusive < k_intMax) return engine::Random::Range(min, maxInclusive + 1);
    // maxInclusive + 1 does not fit: draw one lower and shift back, which keeps both ends possible.
    if (min > k_intMin) return engine::Random::Range(min - 1, maxInclusive) + 1;
    // The whole 32-bit range: every raw draw is a member.
    return static_cast<int32_t>(engine::Random::NextUInt());
}

void Range2Int::LoadFields(const engine::FieldReader& fields) {
    fields.ReadRequired("min", min);
    fields.ReadRequired("maxInclusive", maxInclusive);
}

}  // namespace Orvane::Utils
