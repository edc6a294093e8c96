#include "src/core/GameStatsManager.h"

#include "src/progression/MetaUpgradeManager.h"

#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace Orvane {

void GameStatsManager::Initialize() {
    m_timeSpent = 0.0f;
    m_monsterDefeated = 0;
    m_diamondCollected = 0;
    m_initialReroll = RerollCountOf(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::Reroll));
    m_rerollLeft = m_initialReroll;
    m_initialized = true;
}

int32_t GameStatsManager::RerollCountOf(float metaValue) {
    // Converting a float outside the int range is undefined, so the range is enforced first.
    if (std::isnan(metaValue)) return 0;
    constexpr double k_min = std::numeric_limits<int32_t>::min();
    constexpr double k_max = std::numeric_limits<int32_t>::max();
    const double value = static_cast<double>(metaValue);
    if (value <= k_min) return std::numeric_limits<int32_t>::min();
    if (value >= k_max) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(value));
}

void GameStatsManager::IncMonsterDefeated() {
    if (m_monsterDefeated < std::numeric_limits<int32_t>::max()) ++m_monsterDefeated;
    MonsterDefeatedChanged.Raise(m_monsterDefeated);
}

void GameStatsManager::AddDiamondCollected(int32_t amount) {
    // Saturates: the run's count must never wrap into a negative number of diamonds.
    const int64_t sum = static_cast<int64_t>(m_diamondCollected) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) m_diamondCollected = std::numeric_limits<int32_t>::max();
    else if (sum < std::numeric_limits<int32_t>::min()) m_diamondCollected = std::numeric_limits<int32_t>::min();
    else m_diamondCollected = static_cast<int32_t>(sum);
}

void GameStatsManager::RefreshDiamondCollectedDisplay() { DiamondCollectedChanged.Raise(m_diamondCollected); }

void GameStatsManager::ConsumeReroll() {
    if (m_rerollLeft > std::numeric_limits<int32_t>::min()) --m_rerollLeft;
}

void GameStatsManager::OnFrame() { m_timeSpent += engine::Time::DeltaTime(); }

}  // namespace Orvane
