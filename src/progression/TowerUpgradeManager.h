#pragma once
// A tower's own upgrade manager, part of the tower's template: the 10 tower lists, made from the
// template's TowerUpgradeListsSO when the tower starts. Towers built from the same template share
// the read-only records but never their lists, counts or events.

#include "src/data/TowerUpgradeListsSO.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeManager.h"

#include <memory>

namespace Orvane::Upgrade {

class TowerUpgradeManager : public UpgradeManager<TowerUpgradeEnumList> {
public:
    // Called by the tower when it starts: the base weights, then one new list per kind.
    void Initialize() override;

    // Opens this tower's upgrade cards (a slot's later levels). Minimal for now: it logs the
    // request; the draw and the choice come with the cards.
    void OpenUpgradeTower();

    UpgradeList* GetUpgradeList(TowerUpgradeEnumList upgrade) const override;
    std::shared_ptr<Elements::ElementalEffectsList> GetUnlockedElementalEffects() const override;

    // Fields: those of UpgradeManager and m_upgradeListsData (a TowerUpgradeListsSO, required).
    void LoadFields(const engine::FieldReader& f) override;

private:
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
