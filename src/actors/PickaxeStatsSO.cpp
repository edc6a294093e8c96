/*
 * Loads the base damage pair and the knockback values of a pickaxe.
 */
#include "src/actors/PickaxeStatsSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity::Player::Pickaxe {

void PickaxeStatsSO::LoadFields(const engine::FieldReader& f) {
    f.Read("Stats", Stats);
    f.Read("KnockbackStrength", KnockbackStrength);
    // The negated comparison also rejects NaN, which a plain test for less than 0 would let
    // through.
    if (f.Read("KnockbackDuration", KnockbackDuration) && !(KnockbackDuration >= 0.0f))
        f.Fail("KnockbackDuration", "must be at least 0");
}

}  // namespace Orvane::Entity::Player::Pickaxe
