/*
 * Reads the berserk tuning numbers and reports those below their minimum.
 */
#include "src/actors/BerserkModeSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity::Berserk {

void BerserkModeSO::LoadFields(const engine::FieldReader& f) {
    // The range is tested only when Read returns true. A duration of 0 passes and makes AddTime do
    // nothing.
    if (f.Read("DurationPerBlock", DurationPerBlock) && DurationPerBlock < 0.0f)
        f.Fail("DurationPerBlock", "must be a finite number of seconds, at least 0");
    // 1 leaves the speed unchanged; 0.9 would slow the miner and is refused.
    if (f.Read("MovementSpeedMultiplier", MovementSpeedMultiplier) && MovementSpeedMultiplier < 1.0f)
        f.Fail("MovementSpeedMultiplier", "must be a finite number, at least 1");
    if (f.Read("PickaxeSpeedMultiplier", PickaxeSpeedMultiplier) && PickaxeSpeedMultiplier < 1.0f)
        f.Fail("PickaxeSpeedMultiplier", "must be a finite number, at least 1");
}

}  // namespace Orvane::Entity::Berserk
