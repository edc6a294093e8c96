/*
 * Loads the shared entity fields first, then the carrying capacity, for which 0 is accepted and a
 * negative number refused.
 */
#include "src/data/PlayerSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity::Player {

void PlayerSO::LoadFields(const engine::FieldReader& f) {
    EntitySO::LoadFields(f);
    if (f.Read("BaseCarryingCapacity", BaseCarryingCapacity) && BaseCarryingCapacity < 0)
        f.Fail("BaseCarryingCapacity", "must be at least 0");
}

}  // namespace Orvane::Entity::Player
