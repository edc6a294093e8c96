#include "src/core/GameStatsManager.h"

#include "src/core/GameSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"

#include <cmath>
#include <limits>

namespace Orvane {

void GameStatsManager::Initialize() {
    m_diamondCollected = 0;
    float rerolls = 0.0f;
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (const Orvane::MetaUpgradeManager* meta = root->MetaUpgradeManager())
            rerolls = meta->GetValueForUpgrade(MetaUpgradeEnumList::Reroll);
    m_initialReroll = static_cast<int32_t>(std::trunc(rerolls));
    m_rerollLeft = m_initialReroll;
    m_initialized = true;
}

void GameStatsManager::AddDiamondCollected(int32_t amount) {
    // Saturates: the run's count must never wrap into a negative number of diamonds.
    const int64_t sum = static_cast<int64_t>(m_diamondCollected) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) m_diamondCollected = std::numeric_limits<int32_t>::max();
    else if (sum < std::numeric_limits<int32_t>::min()) m_diamondCollected = std::numeric_limits<int32_t>::min();
    else m_diamondCollected = static_cast<int32_t>(sum);
}

}  // namespace Orvane
