/*
 * Fills the miner's upgrade arrays, one read per upgrade kind. Each call ties together a field
 * name in the data, the kind its cards must name and the array that receives the levels. The
 * shared helper reads the array and then checks the card of each level, so the order of the calls
 * only decides which failure is reported first.
 */
#include "src/data/PlayerUpgradeListsSO.h"

#include "src/data/UpgradeListChecks.h"

namespace Orvane::Upgrade {

void PlayerUpgradeListsSO::LoadFields(const engine::FieldReader& f) {
    using P = PlayerUpgradeEnumList;
    // Generic over the array, since the level types differ from kind to kind. The card type is
    // fixed to the miner's, so a tower's upgrade card is refused here even though both share a
    // base.
    const auto read = [&f](std::string_view field, P kind, auto& levels) {
        ReadUpgradeLevels<ChoiceOptionPlayerUpgradeSO>(f, field, kind, levels);
    };
    // Each of these arrays is required in the file. A new kind needs its own line here, or its
    // array stays empty and its levels go unchecked.
    read("SpeedUpgrades", P::Player_MoveSpeed, SpeedUpgrades);
    read("PickaxeCountUpgrades", P::Player_PickaxeCount, PickaxeCountUpgrades);
    read("PickaxeStrengthUpgrades", P::Player_PickaxeStrength, PickaxeStrengthUpgrades);
    read("UpgradeCarryingCapacities", P::Player_CarryingCapacity, UpgradeCarryingCapacities);
    read("UpgradeExperienceGain", P::Player_XP, UpgradeExperienceGain);
    read("UpgradeHPCommon", P::Player_HP_Common, UpgradeHPCommon);
    read("UpgradeHPRare", P::Player_HP_Rare, UpgradeHPRare);
    // The names differ here: the cards of this array must name Player_HP_Epic.
    read("ReflectDamagesUpgrade", P::Player_HP_Epic, ReflectDamagesUpgrade);
    read("RareOreUpgradeCommon", P::Player_RareOre_Common, RareOreUpgradeCommon);
    read("RareOreUpgradeRare", P::Player_RareOre_Rare, RareOreUpgradeRare);
    read("FireUpgradeCommon", P::Element_Fire_Common, FireUpgradeCommon);
    read("FireUpgradeRare", P::Element_Fire_Rare, FireUpgradeRare);
    // The epic element arrays all hold TriggerUpgrade, so the level's type cannot tell a fire
    // level from an ice one. Only the kind passed here catches a level put in the wrong array.
    read("FireUpgradeEpic", P::Element_Fire_Epic, FireUpgradeEpic);
    read("IceUpgradeCommon", P::Element_Ice_Common, IceUpgradeCommon);
    read("IceUpgradeRare", P::Element_Ice_Rare, IceUpgradeRare);
    read("IceUpgradeEpic", P::Element_Ice_Epic, IceUpgradeEpic);
    read("ElectricityUpgradeCommon", P::Element_Electicity_Common, ElectricityUpgradeCommon);
    read("ElectricityUpgradeRare", P::Element_Electicity_Rare, ElectricityUpgradeRare);
    read("ElectricityUpgradeEpic", P::Element_Electicity_Epic, ElectricityUpgradeEpic);
    read("RockUpgradeCommon", P::Element_Rock_Common, RockUpgradeCommon);
    read("RockUpgradeRare", P::Element_Rock_Rare, RockUpgradeRare);
    read("RockUpgradeEpic", P::Element_Rock_Epic, RockUpgradeEpic);
    read("ApplyFirePickaxe", P::ApplyElement_Fire_PickAxe, ApplyFirePickaxe);
    read("ApplyIcePickaxe", P::ApplyElement_Ice_PickAxe, ApplyIcePickaxe);
    read("ApplyElectricityPickaxe", P::ApplyElement_Electricity_PickAxe, ApplyElectricityPickaxe);
    read("ApplyRockPickaxe", P::ApplyElement_Rock_PickAxe, ApplyRockPickaxe);
}

}  // namespace Orvane::Upgrade
