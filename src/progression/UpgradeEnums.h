/*
 * Gives the upgrade managers numbers to loop over, index with and compute on. The draw casts 0 up
 * to a kind count to a kind, a rarity selects a card pool, and a kind's distance from the first
 * apply-element kind yields the requirement it fulfils. These uses need values without gaps and
 * one shared element order: fire, ice, electricity, rock.
 */
#pragma once
// The enumerations of the in-run upgrades: card rarity and requirement, the four elements, and the
// upgrade kinds of the miner and of a tower. Stored as 32-bit integers; the files may name a
// value or give its number. The numeric order of the kinds is the order in which a draw visits
// them, so the values never change.

#include "engine/assets/FieldReader.h"

#include <cstdint>

namespace Orvane::Upgrade {

// Used as an index into the four pools of GetRandomWeightedElement, where a number outside 0 to 3
// counts as Common. Debug has no weight: such a card is taken before any roll.
enum class UpgradeRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Debug = 3 };

// One flag per value in the level's register; None is always fulfilled.
enum class UpgradeRequirement : int32_t {
    None = 0,
    // AppliedElementRequirement adds a kind's offset to this value, so the four must keep the
    // kinds' order: ApplyElement_Electricity_Tower is 8 - 6 = 2 past the first, and 1 + 2 = 3 is
    // ElectrictyApplied.
    FireApplied = 1,
    IceApplied = 2,
    ElectrictyApplied = 3,
    RockApplied = 4,
};
inline constexpr int k_upgradeRequirementCount = 5;

// Starts at 0, one below the matching requirement: Rock is 3 but RockApplied is 4, so a plain cast
// between the two would be off by one.
enum class UpgradeElement : int32_t { Fire = 0, Ice = 1, Electricity = 2, Rock = 3 };

enum class PlayerUpgradeEnumList : int32_t {
    None = 0,
    Player_PickaxeCount = 1,
    Player_PickaxeStrength = 2,
    Player_CarryingCapacity = 3,
    Player_MoveSpeed = 4,
    Player_HP_Common = 5,
    Player_HP_Rare = 6,
    Player_HP_Epic = 7,
    Player_XP = 8,
    Player_RareOre_Common = 9,
    Player_RareOre_Rare = 10,
    Element_Fire_Common = 11,
    Element_Fire_Rare = 12,
    Element_Fire_Epic = 13,
    Element_Ice_Common = 14,
    Element_Ice_Rare = 15,
    Element_Ice_Epic = 16,
    Element_Electicity_Common = 17,
    Element_Electicity_Rare = 18,
    Element_Electicity_Epic = 19,
    Element_Rock_Common = 20,
    Element_Rock_Rare = 21,
    Element_Rock_Epic = 22,
    // This block must stay contiguous, since IsApplyElementKind tests only its two ends.
    ApplyElement_Fire_PickAxe = 23,
    ApplyElement_Ice_PickAxe = 24,
    ApplyElement_Electricity_PickAxe = 25,
    ApplyElement_Rock_PickAxe = 26,
};
// Exclusive bound of the draw's loop: the last kind is 26, and None takes a number too. Left too
// low, the highest kinds would never be offered.
inline constexpr int k_playerUpgradeKindCount = 27;

// The numbers overlap with the miner's kinds: 6 is Player_HP_Rare there and
// ApplyElement_Fire_Tower here. There is no None, so 0 is a real kind.
enum class TowerUpgradeEnumList : int32_t {
    Tower_FireRate_Common = 0,
    Tower_FireRate_Rare = 1,
    Tower_Damage_Common = 2,
    Tower_Damage_Epic = 3,
    Tower_Range_Common = 4,
    Tower_Range_Rare = 5,
    ApplyElement_Fire_Tower = 6,
    ApplyElement_Ice_Tower = 7,
    ApplyElement_Electricity_Tower = 8,
    ApplyElement_Rock_Tower = 9,
};
inline constexpr int k_towerUpgradeKindCount = 10;

// The kinds whose cards give an element to the pickaxes or to a tower.
constexpr bool IsApplyElementKind(PlayerUpgradeEnumList kind) {
    // Both ends belong to the range: 23 to 26 pass, Element_Rock_Epic at 22 does not. The
    // requirement arithmetic relies on this test, as 22 would come out as 1 - 1 = 0, which is
    // None.
    return kind >= PlayerUpgradeEnumList::ApplyElement_Fire_PickAxe && kind <= PlayerUpgradeEnumList::ApplyElement_Rock_PickAxe;
}
constexpr bool IsApplyElementKind(TowerUpgradeEnumList kind) {
    // Here 6 to 9 pass, and Tower_Range_Rare at 5 does not.
    return kind >= TowerUpgradeEnumList::ApplyElement_Fire_Tower && kind <= TowerUpgradeEnumList::ApplyElement_Rock_Tower;
}

}  // namespace Orvane::Upgrade

// Stands outside Orvane::Upgrade because a specialization must be declared in a namespace that
// encloses the engine's template, and before the first use that instantiates it.
template <>
struct engine::EnumNames<Orvane::Upgrade::UpgradeRarity> {
    using R = Orvane::Upgrade::UpgradeRarity;
    static constexpr engine::EnumName<R> k_names[] = {
        {"Common", R::Common}, {"Rare", R::Rare}, {"Epic", R::Epic}, {"Debug", R::Debug}};
};

template <>
struct engine::EnumNames<Orvane::Upgrade::UpgradeRequirement> {
    using R = Orvane::Upgrade::UpgradeRequirement;
    static constexpr engine::EnumName<R> k_names[] = {{"None", R::None},
                                                      {"FireApplied", R::FireApplied},
                                                      {"IceApplied", R::IceApplied},
                                                      {"ElectrictyApplied", R::ElectrictyApplied},
                                                      {"RockApplied", R::RockApplied}};
};

template <>
struct engine::EnumNames<Orvane::Upgrade::UpgradeElement> {
    using E = Orvane::Upgrade::UpgradeElement;
    static constexpr engine::EnumName<E> k_names[] = {
        {"Fire", E::Fire}, {"Ice", E::Ice}, {"Electricity", E::Electricity}, {"Rock", E::Rock}};
};

template <>
struct engine::EnumNames<Orvane::Upgrade::PlayerUpgradeEnumList> {
    using P = Orvane::Upgrade::PlayerUpgradeEnumList;
    // One row per enumerator, 27 in all; the compiler does not check this, so a new kind needs its
    // row added by hand.
    static constexpr engine::EnumName<P> k_names[] = {
        {"None", P::None},
        {"Player_PickaxeCount", P::Player_PickaxeCount},
        {"Player_PickaxeStrength", P::Player_PickaxeStrength},
        {"Player_CarryingCapacity", P::Player_CarryingCapacity},
        {"Player_MoveSpeed", P::Player_MoveSpeed},
        {"Player_HP_Common", P::Player_HP_Common},
        {"Player_HP_Rare", P::Player_HP_Rare},
        {"Player_HP_Epic", P::Player_HP_Epic},
        {"Player_XP", P::Player_XP},
        {"Player_RareOre_Common", P::Player_RareOre_Common},
        {"Player_RareOre_Rare", P::Player_RareOre_Rare},
        {"Element_Fire_Common", P::Element_Fire_Common},
        {"Element_Fire_Rare", P::Element_Fire_Rare},
        {"Element_Fire_Epic", P::Element_Fire_Epic},
        {"Element_Ice_Common", P::Element_Ice_Common},
        {"Element_Ice_Rare", P::Element_Ice_Rare},
        {"Element_Ice_Epic", P::Element_Ice_Epic},
        {"Element_Electicity_Common", P::Element_Electicity_Common},
        {"Element_Electicity_Rare", P::Element_Electicity_Rare},
        {"Element_Electicity_Epic", P::Element_Electicity_Epic},
        {"Element_Rock_Common", P::Element_Rock_Common},
        {"Element_Rock_Rare", P::Element_Rock_Rare},
        {"Element_Rock_Epic", P::Element_Rock_Epic},
        {"ApplyElement_Fire_PickAxe", P::ApplyElement_Fire_PickAxe},
        {"ApplyElement_Ice_PickAxe", P::ApplyElement_Ice_PickAxe},
        {"ApplyElement_Electricity_PickAxe", P::ApplyElement_Electricity_PickAxe},
        {"ApplyElement_Rock_PickAxe", P::ApplyElement_Rock_PickAxe},
    };
};

template <>
struct engine::EnumNames<Orvane::Upgrade::TowerUpgradeEnumList> {
    using T = Orvane::Upgrade::TowerUpgradeEnumList;
    // Ten rows, matching k_towerUpgradeKindCount.
    static constexpr engine::EnumName<T> k_names[] = {
        {"Tower_FireRate_Common", T::Tower_FireRate_Common},
        {"Tower_FireRate_Rare", T::Tower_FireRate_Rare},
        {"Tower_Damage_Common", T::Tower_Damage_Common},
        {"Tower_Damage_Epic", T::Tower_Damage_Epic},
        {"Tower_Range_Common", T::Tower_Range_Common},
        {"Tower_Range_Rare", T::Tower_Range_Rare},
        {"ApplyElement_Fire_Tower", T::ApplyElement_Fire_Tower},
        {"ApplyElement_Ice_Tower", T::ApplyElement_Ice_Tower},
        {"ApplyElement_Electricity_Tower", T::ApplyElement_Electricity_Tower},
        {"ApplyElement_Rock_Tower", T::ApplyElement_Rock_Tower},
    };
};
