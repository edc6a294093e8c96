#pragma once
// The base strength of the four elements before any of the miner's element upgrades: what a burn,
// a slow-down, a zap and a rock do at the start of every level.

#include "engine/assets/DataRecord.h"

namespace Orvane::Environment {

class ElementalBaseStatsSO : public engine::DataRecord {
public:
    float DamagePerSeconds = 1.0f;
    int Stack = 1;
    float SpeedLoosePercentage = 10.0f;
    float SpeedLooseDuration = 3.0f;
    int ZapChainLenght = 2;
    float ZapDamage = 0.5f;
    float ZapMaxDistanceBetweenMonsters = 10.0f;
    int RockLaunched = 1;
    float RockDamage = 3.0f;
    float RockSpeed = 5.0f;

    // Fields, each optional with the default above: "Stack", "ZapChainLenght" and "RockLaunched"
    // (integers), the others numbers of at least 0 (a slow-down of 100 % or more stops a frozen
    // monster, never turns it back).
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Environment
