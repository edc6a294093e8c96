#pragma once
// The permanent upgrades bought in the shop, summed per kind.
// Minimal for now: no shop rows yet, so every kind is worth 0.

#include "engine/core/Component.h"

#include <cstdint>

namespace Orvane {

enum class MetaUpgradeEnumList : int32_t {
    PickaxeDamage = 0,
    PlayerHP = 1,
    TowerDamageMultiplier = 2,
    ElevatorHP = 3,
    StartWithUpgrade = 4,
    Reroll = 5,
    BiggerPickaxe = 6,
    StartWithBlocks = 7,
    PlayerSpeed = 8,
    PickaxeDamageBlocks = 9,
};

class MetaUpgradeManager : public engine::Component {
public:
    float GetValueForUpgrade(MetaUpgradeEnumList) const { return 0.0f; }
};

}  // namespace Orvane
