/*
 * Loads the cards of the choice panel. Each loader runs its base's loader before reading its own
 * fields, so a bad name is reported before anything specific to the card type.
 */
#include "src/data/ChoiceOptionSO.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

void ChoiceOptionSO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Name", Name);
    if (Name.empty()) f.Fail("Name", "a card needs a name");
    f.Read("Description", Description);
    engine::ReadSpriteField(f, "Icon", Icon);
}

void ChoiceOptionTowerSO::LoadFields(const engine::FieldReader& f) {
    ChoiceOptionSO::LoadFields(f);
    f.ReadRequired("TowerPrefab", TowerPrefab);
    // A null template is refused here, so a loaded tower card has something to build.
    if (!TowerPrefab) f.Fail("TowerPrefab", "a tower card needs the tower's template");
}

void ChoiceOptionUpgradeSO::LoadFields(const engine::FieldReader& f) {
    ChoiceOptionSO::LoadFields(f);
    f.Read("Rarity", Rarity);
    f.Read("Requirement", Requirement);
    f.Read("IsApplyElement", IsApplyElement);
}

void ChoiceOptionPlayerUpgradeSO::LoadFields(const engine::FieldReader& f) {
    ChoiceOptionUpgradeSO::LoadFields(f);
    f.ReadRequired("Upgrade", Upgrade);
    // None has no list, so a card of it could never advance anything.
    if (Upgrade == Orvane::Upgrade::PlayerUpgradeEnumList::None) f.Fail("Upgrade", "None is no upgrade kind");
}

void ChoiceOptionTowerUpgradeSO::LoadFields(const engine::FieldReader& f) {
    ChoiceOptionUpgradeSO::LoadFields(f);
    // The member's default is a real kind, unlike the miner's None. Requiring the field keeps a
    // card that omits it from passing as a Tower_FireRate_Common card.
    f.ReadRequired("Upgrade", Upgrade);
}
