#include "src/world/BlockDamage.h"

#include <cmath>

namespace Orvane::Environment {

uint8_t BlockDamage::FromMetaValue(float value) {
    // Compared before any conversion: a float outside the byte range has no defined cast.
    if (!(value > 0.0f)) return 0;
    if (value >= static_cast<float>(k_max)) return k_max;
    return static_cast<uint8_t>(std::trunc(value));
}

uint8_t BlockDamage::Add(uint8_t a, uint8_t b) {
    const int sum = static_cast<int>(a) + static_cast<int>(b);
    return sum > k_max ? k_max : static_cast<uint8_t>(sum);
}

}  // namespace Orvane::Environment
