/*
 * Fills the base element strengths from a data record. The float stats pass through a helper that
 * reports a failure for a negative or NaN value, while the integer stats are read without a range
 * check.
 */
#include "src/defences/ElementalBaseStatsSO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Environment {

namespace {

void ReadAtLeastZero(const engine::FieldReader& f, const char* name, float& value) {
    // The negated test also catches NaN, which compares false with everything and would slip past
    // a plain "value < 0". It runs only when Read returns true.
    if (f.Read(name, value) && !(value >= 0.0f)) f.Fail(name, "must be a finite number, at least 0");
}

}  // namespace

void ElementalBaseStatsSO::LoadFields(const engine::FieldReader& f) {
    ReadAtLeastZero(f, "DamagePerSeconds", DamagePerSeconds);
    f.Read("Stack", Stack);
    ReadAtLeastZero(f, "SpeedLoosePercentage", SpeedLoosePercentage);
    ReadAtLeastZero(f, "SpeedLooseDuration", SpeedLooseDuration);
    f.Read("ZapChainLenght", ZapChainLenght);
    ReadAtLeastZero(f, "ZapDamage", ZapDamage);
    ReadAtLeastZero(f, "ZapMaxDistanceBetweenMonsters", ZapMaxDistanceBetweenMonsters);
    f.Read("RockLaunched", RockLaunched);
    ReadAtLeastZero(f, "RockDamage", RockDamage);
    ReadAtLeastZero(f, "RockSpeed", RockSpeed);
}

}  // namespace Orvane::Environment
