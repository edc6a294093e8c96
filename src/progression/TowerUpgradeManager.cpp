/*
 * Builds one tower's upgrade lists and runs its card choices. Initialize has to come first: until
 * then the lookups give null and a draw finds nothing. OpenUpgradeTower waits its turn, tags the
 * tower and opens the panel through the base class; the pick returns through UpgradeChosen, which
 * advances the matching list and takes the tag off. TakeNextUpgrade enters that same path without
 * a panel.
 */
#include "src/progression/TowerUpgradeManager.h"

#include "src/defences/AbstractTower.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Upgrade {

void TowerUpgradeManager::LoadFields(const engine::FieldReader& f) {
    UpgradeManager::LoadFields(f);
    f.ReadRequired("m_upgradeListsData", m_upgradeListsData);
    if (!m_upgradeListsData) f.Fail("m_upgradeListsData", "a tower needs its upgrade lists");
    f.Read("m_tower", m_tower);
}

// Resolved anew on each call; when the reference gives no tower, this object is tagged and
// untagged in its place.
engine::SceneObject& TowerUpgradeManager::TowerObject() {
    Construction::Tower::AbstractTower* tower = m_tower.Get();
    return tower ? tower->GetObject() : GetObject();
}

// A postponed request runs this whole method again, so the panel is checked once more before
// tagging and drawing. The cast holds because WaitForOpenChoice hands back the manager that queued
// the request.
void TowerUpgradeManager::OpenUpgradeTower() {
    // Tagged only when its turn comes, so that one tower at a time carries the tag.
    if (WaitForOpenChoice([](UpgradeManager& manager) { static_cast<TowerUpgradeManager&>(manager).OpenUpgradeTower(); }))
        return;
    engine::Log::Info("Tower upgrade choice requested on {}", GetObject().Name());
    TowerObject().SetTag(k_upgradingTowerTag);
    // A reroll that draws nothing leaves the open menu, and so the tag, as they were.
    if (!OpenUpgradeChoice(GameUI::UpgradeMenu::TowerUpgrade) && !m_rerolling) TowerObject().SetTag(k_untaggedTag);
}

void TowerUpgradeManager::Reroll() {
    m_rerolling = true;
    OpenUpgradeTower();
    m_rerolling = false;
}

// The base call raises the upgrade events while the tower still carries its tag. It also returns
// here after refusing a card, so the tag comes off then too.
void TowerUpgradeManager::UpgradeChosen(const ChoiceOptionSO* choosenOption) {
    UpgradeManager::UpgradeChosen(choosenOption);
    TowerObject().SetTag(k_untaggedTag);
}

// Counts, events and sound follow as for a pick, but the draw's two-element cap and requirement
// test are not consulted.
bool TowerUpgradeManager::TakeNextUpgrade(TowerUpgradeEnumList upgrade) {
    const UpgradeList* list = GetUpgradeList(upgrade);
    const ChoiceOptionUpgradeSO* card = list && list->HasMoreUpgrade() ? list->GetNextUpgradeChoice() : nullptr;
    if (!card) return false;
    UpgradeChosen(card);
    return true;
}

void TowerUpgradeManager::Initialize() {
    UpgradeManager::Initialize();
    // A manager added in code has read no fields; its lists are empty rather than absent.
    static const auto k_noLists = std::make_shared<const TowerUpgradeListsSO>();
    if (!m_upgradeListsData)
        engine::Log::Error("TowerUpgradeManager on {} has no m_upgradeListsData: no upgrade is offered",
                           GetObject().Name());
    const std::shared_ptr<const TowerUpgradeListsSO> data = m_upgradeListsData ? m_upgradeListsData : k_noLists;
    // Each list stores pointers into the record vectors and shares ownership of their holder, so
    // the records outlive it. A second Initialize would replace the lists, losing the levels taken
    // and the event subscribers.
    const auto make = [&data](const auto& records) { return UpgradeList::Of(records, data); };
    m_towerFireRateCommon = make(data->FireRateUpgradeCommon);
    m_towerFireRateRare = make(data->FireRateUpgradeRare);
    m_towerRangeCommon = make(data->RangeUpgradeCommon);
    m_towerRangeRare = make(data->RangeUpgradeRare);
    m_towerDamageCommon = make(data->DamageUpgradeCommon);
    m_towerDamageEpic = make(data->DamageUpgradeEpic);
    m_applyFireTower = make(data->ApplyFireTower);
    m_applyIceTower = make(data->ApplyIceTower);
    m_applyElectricityTower = make(data->ApplyElectricityTower);
    m_applyRockTower = make(data->ApplyRockTower);
}

UpgradeList* TowerUpgradeManager::GetUpgradeList(TowerUpgradeEnumList upgrade) const {
    using T = TowerUpgradeEnumList;
    switch (upgrade) {
        case T::Tower_FireRate_Common: return m_towerFireRateCommon.get();
        case T::Tower_FireRate_Rare: return m_towerFireRateRare.get();
        case T::Tower_Damage_Common: return m_towerDamageCommon.get();
        case T::Tower_Damage_Epic: return m_towerDamageEpic.get();
        case T::Tower_Range_Common: return m_towerRangeCommon.get();
        case T::Tower_Range_Rare: return m_towerRangeRare.get();
        case T::ApplyElement_Fire_Tower: return m_applyFireTower.get();
        case T::ApplyElement_Ice_Tower: return m_applyIceTower.get();
        case T::ApplyElement_Electricity_Tower: return m_applyElectricityTower.get();
        case T::ApplyElement_Rock_Tower: return m_applyRockTower.get();
    }
    return nullptr;
}

std::shared_ptr<Elements::ElementalEffectsList> TowerUpgradeManager::GetUnlockedElementalEffects() const {
    // The four parameters share one type, so a swapped order would compile and yield the wrong
    // effects.
    return MakeElementalEffects(m_applyFireTower.get(), m_applyIceTower.get(), m_applyElectricityTower.get(),
                                m_applyRockTower.get());
}

}  // namespace Orvane::Upgrade
