#include "src/actors/PickaxeStatsSO.h"

#include "engine/assets/FieldReader.h"

#include <cmath>

namespace Orvane::Entity::Player::Pickaxe {

void PickaxeStatsSO::LoadFields(const engine::FieldReader& f) {
    f.Read("Stats", Stats);
    if (f.Read("KnockbackStrength", KnockbackStrength) && !std::isfinite(KnockbackStrength))
        f.Fail("KnockbackStrength", "must be a finite number");
    if (f.Read("KnockbackDuration", KnockbackDuration) && !(KnockbackDuration >= 0.0f))
        f.Fail("KnockbackDuration", "must be at least 0");
}

}  // namespace Orvane::Entity::Player::Pickaxe
