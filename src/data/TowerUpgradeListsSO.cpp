/*
 * Fills a tower's upgrade arrays, pairing each field name with the kind its cards must advance.
 * The shared helper reads each array and checks its cards before the next one is read.
 */
#include "src/data/TowerUpgradeListsSO.h"

#include "src/data/UpgradeListChecks.h"

namespace Orvane::Upgrade {

void TowerUpgradeListsSO::LoadFields(const engine::FieldReader& f) {
    using T = TowerUpgradeEnumList;
    // Fixes the card type to the tower's, so a miner's card is refused in these arrays.
    const auto read = [&f](std::string_view field, T kind, auto& levels) {
        ReadUpgradeLevels<ChoiceOptionTowerUpgradeSO>(f, field, kind, levels);
    };
    // Common and rare levels share one type, so a swapped kind would still compile; it would show
    // only when cards are checked at load.
    read("FireRateUpgradeCommon", T::Tower_FireRate_Common, FireRateUpgradeCommon);
    read("FireRateUpgradeRare", T::Tower_FireRate_Rare, FireRateUpgradeRare);
    read("RangeUpgradeCommon", T::Tower_Range_Common, RangeUpgradeCommon);
    read("RangeUpgradeRare", T::Tower_Range_Rare, RangeUpgradeRare);
    read("DamageUpgradeCommon", T::Tower_Damage_Common, DamageUpgradeCommon);
    read("DamageUpgradeEpic", T::Tower_Damage_Epic, DamageUpgradeEpic);
    read("ApplyFireTower", T::ApplyElement_Fire_Tower, ApplyFireTower);
    read("ApplyIceTower", T::ApplyElement_Ice_Tower, ApplyIceTower);
    read("ApplyElectricityTower", T::ApplyElement_Electricity_Tower, ApplyElectricityTower);
    read("ApplyRockTower", T::ApplyElement_Rock_Tower, ApplyRockTower);
}

}  // namespace Orvane::Upgrade
