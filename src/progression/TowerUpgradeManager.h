#pragma once
// A tower's own upgrade manager, part of the tower's template: the 10 tower lists, made from the
// template's TowerUpgradeListsSO when the tower starts. Towers built from the same template share
// the read-only records but never their lists, counts or events.

#include "src/data/TowerUpgradeListsSO.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeManager.h"

#include "engine/core/Object.h"

#include <memory>

namespace Orvane::Construction::Tower {
class AbstractTower;
}

namespace Orvane::Upgrade {

class TowerUpgradeManager : public UpgradeManager<TowerUpgradeEnumList> {
public:
    // Called by the tower when it starts: the base weights, then one new list per kind.
    void Initialize() override;

    static constexpr const char* k_upgradingTowerTag = "UpgradingTower";
    static constexpr const char* k_untaggedTag = "Untagged";

    // Opens this tower's upgrade cards (a slot's later levels): the tower's object is tagged
    // "UpgradingTower" while its cards are on the panel, since the panel finds the tower by that
    // tag. An empty draw opens nothing and takes the tag back at once.
    void OpenUpgradeTower();
    // Tags and draws again for the open tower menu (no sound).
    void Reroll() override;
    // Takes the next card of one list as a pick from the panel would (a set-up that places a tower
    // already upgraded); false when that list has no card left.
    bool TakeNextUpgrade(TowerUpgradeEnumList upgrade);

    UpgradeList* GetUpgradeList(TowerUpgradeEnumList upgrade) const override;
    std::shared_ptr<Elements::ElementalEffectsList> GetUnlockedElementalEffects() const override;

    // Fields: those of UpgradeManager, m_upgradeListsData (a TowerUpgradeListsSO, required) and
    // m_tower (the tower, optional: this object stands for it).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // The base handling, then the tower's tag back to "Untagged".
    void UpgradeChosen(const ChoiceOptionSO* choosenOption) override;

private:
    engine::SceneObject& TowerObject();

    engine::Ref<Construction::Tower::AbstractTower> m_tower;
    bool m_rerolling = false;
    std::shared_ptr<const TowerUpgradeListsSO> m_upgradeListsData;

    std::unique_ptr<UpgradeList> m_towerFireRateCommon;
    std::unique_ptr<UpgradeList> m_towerFireRateRare;
    std::unique_ptr<UpgradeList> m_towerRangeCommon;
    std::unique_ptr<UpgradeList> m_towerRangeRare;
    std::unique_ptr<UpgradeList> m_towerDamageCommon;
    std::unique_ptr<UpgradeList> m_towerDamageEpic;
    std::unique_ptr<UpgradeList> m_applyFireTower;
    std::unique_ptr<UpgradeList> m_applyIceTower;
    std::unique_ptr<UpgradeList> m_applyElectricityTower;
    std::unique_ptr<UpgradeList> m_applyRockTower;
};

}  // namespace Orvane::Upgrade
