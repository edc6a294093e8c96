/*
 * Walks a fixed row of levels by an index that starts at -1, before any level is taken; Upgrade
 * moves it on first and then tells the subscribers, who already see the new current level.
 */
#include "src/progression/UpgradeList.h"

namespace Orvane::Upgrade {

UpgradeList::UpgradeList(std::vector<const AbstractUpgrade*> list, std::shared_ptr<const void> owner)
    : m_list(std::move(list)), m_owner(std::move(owner)) {}

const AbstractUpgrade* UpgradeList::GetCurrentUpgrade() const {
    if (m_upgradeIndex < 0 || m_upgradeIndex >= Count()) return nullptr;
    return m_list[static_cast<size_t>(m_upgradeIndex)];
}

// An empty list compares -1 < -1, so it is complete from the start.
bool UpgradeList::HasMoreUpgrade() const { return m_upgradeIndex < Count() - 1; }

const ChoiceOptionUpgradeSO* UpgradeList::GetNextUpgradeChoice() const {
    if (!HasMoreUpgrade()) return nullptr;
    return m_list[static_cast<size_t>(m_upgradeIndex + 1)]->ChoiceData.get();
}

void UpgradeList::Upgrade() {
    if (!HasMoreUpgrade()) return;
    ++m_upgradeIndex;
    if (const AbstractUpgrade* current = GetCurrentUpgrade()) OnUpgraded(*current);
}

void UpgradeList::OnUpgraded(const AbstractUpgrade& newStats) const { Upgraded.Raise(newStats); }

void UpgradeList::GetVariablesForStars(int& visibleStars, int& maskedStars) const {
    // With five levels and two taken the index is 1: 3 visible, 2 masked.
    visibleStars = m_upgradeIndex + 2;
    maskedStars = Count() - (m_upgradeIndex + 2);
}

}  // namespace Orvane::Upgrade
