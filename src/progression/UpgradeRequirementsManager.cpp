/*
 * Keeps one flag per requirement, indexed by the enum's integer value; setting and reading both
 * pass through the same range check, so a stray enum value never indexes outside the array.
 */
#include "src/progression/UpgradeRequirementsManager.h"

namespace Orvane::Upgrade {

namespace {

bool IsRequirement(UpgradeRequirement requirement) {
    const int value = static_cast<int>(requirement);
    return value >= 0 && value < k_upgradeRequirementCount;
}

}  // namespace

void UpgradeRequirementsManager::CompleteRequirement(UpgradeRequirement requirement) {
    if (IsRequirement(requirement)) m_upgradeRequirementDone[static_cast<size_t>(requirement)] = true;
}

bool UpgradeRequirementsManager::CompletedRequirement(UpgradeRequirement requirement) const {
    return IsRequirement(requirement) && m_upgradeRequirementDone[static_cast<size_t>(requirement)];
}

}  // namespace Orvane::Upgrade
