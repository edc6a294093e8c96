#pragma once
// Block damage is one byte per hit. Every sum that makes it (a strength level plus the shop's
// PickaxeDamageBlocks, or any later bonus) saturates at 255 instead of wrapping, so a bonus can
// never turn a strong pickaxe into a weak one. The pickaxes make their block damage only through
// these helpers.

#include <cstdint>

namespace Orvane::Environment {

class BlockDamage {
public:
    static constexpr uint8_t k_max = 255;

    // The byte of a meta-upgrade value: the fraction dropped toward zero, then held in [0, 255]
    // (a negative or NaN value gives 0).
    static uint8_t FromMetaValue(float value);
    // a + b, at most 255.
    static uint8_t Add(uint8_t a, uint8_t b);
};

}  // namespace Orvane::Environment
