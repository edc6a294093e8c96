#pragma once
// The level's register of fulfilled card requirements, shared by the miner's manager and every
// tower's: an element applied to the pickaxes or to any tower unlocks the cards that require it
// everywhere. None is fulfilled from the start; flags only ever become true and last as long as
// the level scene.

#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"

#include <array>

namespace Orvane::Upgrade {

class UpgradeRequirementsManager : public engine::Component {
public:
    // A value outside the five requirements is ignored.
    void CompleteRequirement(UpgradeRequirement requirement);
    // False for a value outside the five requirements.
    bool CompletedRequirement(UpgradeRequirement requirement) const;

private:
    std::array<bool, k_upgradeRequirementCount> m_upgradeRequirementDone{true, false, false, false, false};
};

}  // namespace Orvane::Upgrade
