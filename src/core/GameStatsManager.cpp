/*
 * Keeps the run's counters as plain fields that Initialize resets and the other methods step or
 * clamp at the 32-bit limits. Kills notify listeners at once, while diamonds are added silently
 * and announced by a separate refresh call.
 */
#include "src/core/GameStatsManager.h"

#include "src/core/Maths.h"
#include "src/progression/MetaUpgradeManager.h"

#include "engine/core/Time.h"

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

// 2.9 gives 2 rerolls; NaN gives 0.
int32_t GameStatsManager::RerollCountOf(float metaValue) { return Utils::Maths::TruncateToInt(metaValue); }

void GameStatsManager::IncMonsterDefeated() {
    // At the ceiling the count stays put, but the event is still raised.
    if (m_monsterDefeated < std::numeric_limits<int32_t>::max()) ++m_monsterDefeated;
    MonsterDefeatedChanged.Raise(m_monsterDefeated);
}

void GameStatsManager::AddDiamondCollected(int32_t amount) {
    // Saturates: the run's count must never wrap into a negative number of diamonds.
    m_diamondCollected = Utils::Maths::SaturatingAdd(m_diamondCollected, amount);
}

void GameStatsManager::RefreshDiamondCollectedDisplay() { DiamondCollectedChanged.Raise(m_diamondCollected); }

void GameStatsManager::ConsumeReroll() {
    // Guards only against signed overflow, so a call at 0 leaves -1.
    if (m_rerollLeft > std::numeric_limits<int32_t>::min()) --m_rerollLeft;
}

void GameStatsManager::OnFrame() { m_timeSpent += engine::Time::DeltaTime(); }

}  // namespace Orvane
