#pragma once
// Every level of every upgrade kind of the miner: one typed array per kind, the levels in the
// order they are taken. Read-only; the miner's manager views these arrays through its lists.
// Checked when loaded (see UpgradeListChecks.h).

#include "src/progression/AbstractUpgrade.h"

#include "engine/assets/DataRecord.h"

#include <vector>

namespace Orvane::Upgrade {

struct PlayerUpgradeListsSO : engine::DataRecord {
    // Player equipment
    std::vector<UpgradeMovementSpeed> SpeedUpgrades;
    std::vector<UpgradePickaxeCount> PickaxeCountUpgrades;
    std::vector<UpgradePickaxeStrength> PickaxeStrengthUpgrades;
    std::vector<UpgradeCarryingCapacity> UpgradeCarryingCapacities;
    std::vector<::Orvane::Upgrade::UpgradeExperienceGain> UpgradeExperienceGain;  // qualified: the field shares the name
    std::vector<UpgradeHP> UpgradeHPCommon;
    std::vector<UpgradeHP> UpgradeHPRare;
    std::vector<UpgradeReflectDamages> ReflectDamagesUpgrade;
    std::vector<UpgradeRareOre> RareOreUpgradeCommon;
    std::vector<UpgradeRareOre> RareOreUpgradeRare;

    // Elemental stats
    std::vector<UpgradeFireDamage> FireUpgradeCommon;
    std::vector<UpgradeFireStack> FireUpgradeRare;
    std::vector<TriggerUpgrade> FireUpgradeEpic;

    std::vector<UpgradeIceDuration> IceUpgradeCommon;
    std::vector<UpgradeIceSlowdown> IceUpgradeRare;
    std::vector<TriggerUpgrade> IceUpgradeEpic;

    std::vector<UpgadeZapChain> ElectricityUpgradeCommon;
    std::vector<UpgadeZapDamage> ElectricityUpgradeRare;
    std::vector<TriggerUpgrade> ElectricityUpgradeEpic;

    std::vector<UpgadeRockCount> RockUpgradeCommon;
    std::vector<UpgadeRockDamage> RockUpgradeRare;
    std::vector<TriggerUpgrade> RockUpgradeEpic;

    // Elements given to the pickaxes
    std::vector<TriggerUpgrade> ApplyFirePickaxe;
    std::vector<TriggerUpgrade> ApplyIcePickaxe;
    std::vector<TriggerUpgrade> ApplyElectricityPickaxe;
    std::vector<TriggerUpgrade> ApplyRockPickaxe;

    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Upgrade
