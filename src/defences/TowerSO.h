#pragma once
// The stats every tower kind reads: seconds between shots, damage of one hit, range, and the push a
// hit gives. The two area kinds add their shape: the splash circle's radius, and the spray's
// trapezoid (near edge width, far edge width, near edge distance from the shooting origin).

#include "engine/assets/DataRecord.h"

#include <cstdint>
#include <vector>

namespace Orvane::Construction::Tower {

struct TowerSO : engine::DataRecord {
    float FireRate = 0.0f;
    float Damage = 0.0f;
    float Range = 0.0f;
    float KnockbackStrength = 1.0f;
    float KnockbackDuration = 0.2f;

    // Fields as named; FireRate, Damage, Range and KnockbackDuration at least 0.
    void LoadFields(const engine::FieldReader& f) override;
};

struct SplashAoETowerSO : TowerSO {
    float AoERadius = 0.0f;

    // Those of TowerSO, then "AoERadius" (at least 0).
    void LoadFields(const engine::FieldReader& f) override;
};

struct SprayAoeTowerSO : TowerSO {
    float NearBaseSize = 1.0f;
    float FarBaseSize = 3.0f;
    float NearDistance = 0.5f;

    // Those of TowerSO, then the three spray metrics (each at least 0).
    void LoadFields(const engine::FieldReader& f) override;
};

// TowerSkinLevelSO: entry i is the count of applied tower upgrades from which skin i shows.
struct TowerSkinLevelSO : engine::DataRecord {
    std::vector<int32_t> UpgradeCountForUpgrade{0, 3, 7, 12, 19};

    // "UpgradeCountForUpgrade": rising integers.
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Construction::Tower
