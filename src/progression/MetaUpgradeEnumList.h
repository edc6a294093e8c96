#pragma once
// The kinds of permanent upgrade sold in the shop, and the three states of a shop row. The file
// names are the names of the values, so the data reads the same as the code.

#include "engine/assets/FieldReader.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Orvane {

enum class MetaUpgradeEnumList : int32_t {
    PickaxeDamage = 0,
    PlayerHP = 1,
    TowerDamageMultiplier = 2,
    ElevatorHP = 3,
    StartWithUpgrade = 4,
    Reroll = 5,
    BiggerPickaxe = 6,
    StartWithBlocks = 7,
    PlayerSpeed = 8,
    PickaxeDamageBlocks = 9,
};

inline constexpr int k_metaUpgradeKindCount = 10;

// Every kind in declaration order.
inline constexpr std::array<MetaUpgradeEnumList, k_metaUpgradeKindCount> k_metaUpgradeKinds = {
    MetaUpgradeEnumList::PickaxeDamage,    MetaUpgradeEnumList::PlayerHP,
    MetaUpgradeEnumList::TowerDamageMultiplier, MetaUpgradeEnumList::ElevatorHP,
    MetaUpgradeEnumList::StartWithUpgrade, MetaUpgradeEnumList::Reroll,
    MetaUpgradeEnumList::BiggerPickaxe,    MetaUpgradeEnumList::StartWithBlocks,
    MetaUpgradeEnumList::PlayerSpeed,      MetaUpgradeEnumList::PickaxeDamageBlocks,
};

// A shop row relative to the number of rows bought: bought rows are Unlocked, the first row not
// bought is NextToBuy, every later one is Locked.
enum class UpgradeButtonState : int32_t {
    Locked = 0,
    NextToBuy = 1,
    Unlocked = 2,
};

}  // namespace Orvane

template <>
struct engine::EnumNames<Orvane::MetaUpgradeEnumList> {
    using M = Orvane::MetaUpgradeEnumList;
    static constexpr engine::EnumName<M> k_names[] = {
        {"PickaxeDamage", M::PickaxeDamage},
        {"PlayerHP", M::PlayerHP},
        {"TowerDamageMultiplier", M::TowerDamageMultiplier},
        {"ElevatorHP", M::ElevatorHP},
        {"StartWithUpgrade", M::StartWithUpgrade},
        {"Reroll", M::Reroll},
        {"BiggerPickaxe", M::BiggerPickaxe},
        {"StartWithBlocks", M::StartWithBlocks},
        {"PlayerSpeed", M::PlayerSpeed},
        {"PickaxeDamageBlocks", M::PickaxeDamageBlocks},
    };
};

template <>
struct engine::EnumNames<Orvane::UpgradeButtonState> {
    using S = Orvane::UpgradeButtonState;
    static constexpr engine::EnumName<S> k_names[] = {
        {"Locked", S::Locked}, {"NextToBuy", S::NextToBuy}, {"Unlocked", S::Unlocked}};
};
