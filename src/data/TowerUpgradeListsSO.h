#pragma once
// Every level of every upgrade kind of a tower. Each tower template names its own record; every
// tower built from it gets its own lists over these shared, read-only arrays. Checked when loaded
// (see UpgradeListChecks.h).

#include "src/progression/AbstractUpgrade.h"

#include "engine/assets/DataRecord.h"

#include <vector>

namespace Orvane::Upgrade {

struct TowerUpgradeListsSO : engine::DataRecord {
    // Tower stats
    std::vector<UpgradeTowerFireRate> FireRateUpgradeCommon;
    std::vector<UpgradeTowerFireRate> FireRateUpgradeRare;
    std::vector<UpgradeTowerRange> RangeUpgradeCommon;
    std::vector<UpgradeTowerRange> RangeUpgradeRare;
    std::vector<UpgradeTowerDamage> DamageUpgradeCommon;
    std::vector<UpgradeTowerDamage> DamageUpgradeEpic;

    // Elements given to the tower
    std::vector<TriggerUpgrade> ApplyFireTower;
    std::vector<TriggerUpgrade> ApplyIceTower;
    std::vector<TriggerUpgrade> ApplyElectricityTower;
    std::vector<TriggerUpgrade> ApplyRockTower;

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Upgrade
