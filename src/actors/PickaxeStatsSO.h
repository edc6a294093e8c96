#pragma once
// The base data of a pickaxe: its damage pair before any strength level, and the knockback that
// every monster hit gives.

#include "src/actors/PickaxeStats.h"

#include "engine/assets/DataRecord.h"

namespace Orvane::Entity::Player::Pickaxe {

class PickaxeStatsSO : public engine::DataRecord {
public:
    PickaxeStats Stats;
    float KnockbackStrength = 0.5f;
    float KnockbackDuration = 0.2f;

    // Fields: "Stats" ({"DamageToEnemy" at least 0, "DamageToBlock" 0 to 255}), "KnockbackStrength"
    // (finite), "KnockbackDuration" (seconds, at least 0).
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Entity::Player::Pickaxe
