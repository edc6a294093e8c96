/*
 * Reads the tower stat records and reports values out of range under the field's name. The area
 * kinds run the base loader first and then add their own fields.
 */
#include "src/defences/TowerSO.h"

#include "engine/assets/FieldReader.h"

#include <string_view>

namespace Orvane::Construction::Tower {

namespace {

void ReadNonNegative(const engine::FieldReader& f, std::string_view name, float& out) {
    f.Read(name, out);
    // Written as a negated comparison so that NaN fails too; a test for out < 0 would let it
    // through. The check also runs on a default that was kept.
    if (!(out >= 0.0f)) f.Fail(name, "must be at least 0");
}

}  // namespace

void TowerSO::LoadFields(const engine::FieldReader& f) {
    ReadNonNegative(f, "FireRate", FireRate);
    ReadNonNegative(f, "Damage", Damage);
    ReadNonNegative(f, "Range", Range);
    // Read without a range check, so a negative strength is accepted.
    f.Read("KnockbackStrength", KnockbackStrength);
    ReadNonNegative(f, "KnockbackDuration", KnockbackDuration);
}

void SplashAoETowerSO::LoadFields(const engine::FieldReader& f) {
    TowerSO::LoadFields(f);
    ReadNonNegative(f, "AoERadius", AoERadius);
}

void SprayAoeTowerSO::LoadFields(const engine::FieldReader& f) {
    TowerSO::LoadFields(f);
    ReadNonNegative(f, "NearBaseSize", NearBaseSize);
    ReadNonNegative(f, "FarBaseSize", FarBaseSize);
    ReadNonNegative(f, "NearDistance", NearDistance);
}

void TowerSkinLevelSO::LoadFields(const engine::FieldReader& f) {
    f.Read("UpgradeCountForUpgrade", UpgradeCountForUpgrade);
    // Starts at 1 because each entry is compared with the one before it: {0, 3, 2} fails at index
    // 2. A list with fewer than two entries has no pair to compare and passes.
    for (size_t i = 1; i < UpgradeCountForUpgrade.size(); ++i)
        if (UpgradeCountForUpgrade[i] < UpgradeCountForUpgrade[i - 1])
            f.Fail("UpgradeCountForUpgrade", "the thresholds must rise");
}

}  // namespace Orvane::Construction::Tower
