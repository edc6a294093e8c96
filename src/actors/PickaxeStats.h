#pragma once
// The damage pair of a pickaxe: to monsters and to blocks. Base value of the pickaxe data and
// payload of each pickaxe-strength upgrade level.

#include "engine/assets/FieldReader.h"

#include <cstdint>

namespace Orvane::Entity::Player::Pickaxe {

struct PickaxeStats {
    float DamageToEnemy = 0.0f;
    uint8_t DamageToBlock = 0;

    void LoadFields(const engine::FieldReader& f) {
        f.Read("DamageToEnemy", DamageToEnemy);
        if (DamageToEnemy < 0.0f) f.Fail("DamageToEnemy", "must be at least 0");
        f.Read("DamageToBlock", DamageToBlock);
    }
};

}  // namespace Orvane::Entity::Player::Pickaxe
