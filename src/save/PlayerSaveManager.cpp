#include "src/save/PlayerSaveManager.h"

#include "src/data/LevelsInformationSO.h"

#include "engine/core/Log.h"

#include <limits>

namespace Orvane::PlayerSave {

PlayerSaveManager& PlayerSaveManager::Instance() {
    static PlayerSaveManager instance;
    return instance;
}

PlayerSaveManager::PlayerSaveManager() {
    // Nothing is stored outside this process yet: every launch starts from an all-zero record.
    engine::Log::Info("No save found");
}

void PlayerSaveManager::SaveCurrentData() {
    m_savedData = m_currentData;
    ++m_saveCount;
}

void PlayerSaveManager::CheckIfProgressionInceased(std::string_view sceneName, const LevelsInformationSO* levelList) {
    if (!levelList) return;
    const int32_t progression = m_currentData.Progression;
    if (progression < 0 || static_cast<size_t>(progression) >= levelList->Rows.size()) return;
    if (levelList->Rows[static_cast<size_t>(progression)].Scene != sceneName) return;
    m_currentData.Progression = progression + 1;
}

void PlayerSaveManager::UpdateDiamondAmount(int32_t newAmount) { m_currentData.DiamondAmount = newAmount; }

void PlayerSaveManager::IncMetaShopProgression() {
    if (m_currentData.MetaShopProgression < std::numeric_limits<int32_t>::max()) ++m_currentData.MetaShopProgression;
}

void PlayerSaveManager::Reset() {
    m_currentData = {};
    m_savedData = {};
    m_saveCount = 0;
}

}  // namespace Orvane::PlayerSave
