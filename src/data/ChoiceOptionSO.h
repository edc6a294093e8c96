#pragma once
// The cards of the choice panel, one record per card. A tower card builds a tower; an upgrade card
// offers one level of one upgrade kind, of the miner (ChoiceOptionPlayerUpgradeSO) or of a tower
// (ChoiceOptionTowerUpgradeSO). Read-only and shared; a level record of an upgrade list names the
// card that offers it.

#include "src/progression/UpgradeEnums.h"

#include "engine/assets/DataRecord.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

// What every card shows.
struct ChoiceOptionSO : engine::DataRecord {
    std::string Name;
    std::string Description;
    std::shared_ptr<const engine::Sprite> Icon;  // may be null: the card shows no picture

    void LoadFields(const engine::FieldReader& f) override;

protected:
    ChoiceOptionSO() = default;
};

// Builds a tower from its template.
struct ChoiceOptionTowerSO : ChoiceOptionSO {
    std::shared_ptr<const engine::ObjectTemplate> TowerPrefab;

    void LoadFields(const engine::FieldReader& f) override;
};

// The draw's view of an upgrade card: its pool, the requirement that must be fulfilled in the
// level before it is offered, and whether it gives an element (counted by the element cap).
struct ChoiceOptionUpgradeSO : ChoiceOptionSO {
    Orvane::Upgrade::UpgradeRarity Rarity = Orvane::Upgrade::UpgradeRarity::Common;
    Orvane::Upgrade::UpgradeRequirement Requirement = Orvane::Upgrade::UpgradeRequirement::None;
    bool IsApplyElement = false;

    void LoadFields(const engine::FieldReader& f) override;

protected:
    ChoiceOptionUpgradeSO() = default;
};

// Advances the miner's list of `Upgrade` when chosen.
struct ChoiceOptionPlayerUpgradeSO : ChoiceOptionUpgradeSO {
    Orvane::Upgrade::PlayerUpgradeEnumList Upgrade = Orvane::Upgrade::PlayerUpgradeEnumList::None;

    void LoadFields(const engine::FieldReader& f) override;
};

// Advances the tower's list of `Upgrade` when chosen.
struct ChoiceOptionTowerUpgradeSO : ChoiceOptionUpgradeSO {
    Orvane::Upgrade::TowerUpgradeEnumList Upgrade = Orvane::Upgrade::TowerUpgradeEnumList::Tower_FireRate_Common;

    void LoadFields(const engine::FieldReader& f) override;
};
