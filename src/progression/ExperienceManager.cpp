#include "src/progression/ExperienceManager.h"

#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <climits>
#include <cmath>

namespace Orvane::Experience {

void ExperienceManager::LoadFields(const engine::FieldReader& f) {
    f.Read("m_levelCurve", m_levelCurve);
    f.Read("m_getXpSound", m_getXpSound);
}

void ExperienceManager::Initialize() {
    m_initialized = true;
    m_xpUpgraded.Reset();
    if (Upgrade::UpgradeList* list = Upgrade::PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_XP))
        m_xpUpgraded = list->Upgraded.Subscribe(
            [this](const Upgrade::AbstractUpgrade& upgrade) { ExperienceManager_Player_XP_Upgraded(upgrade); });
    engine::Log::Info("Experience initialised");
}

void ExperienceManager::ExperienceManager_Player_XP_Upgraded(const Upgrade::AbstractUpgrade& upgrade) {
    if (const auto* gain = dynamic_cast<const Upgrade::UpgradeExperienceGain*>(&upgrade))
        m_experienceMultiplier = gain->ExperienceMultiplier;
}

bool ExperienceManager::IsAtMaxLevel() const {
    // Without a curve there is no level to reach: the manager behaves as if at the top.
    return !m_levelCurve || m_currentlevel >= m_levelCurve->GetLevelMax();
}

float ExperienceManager::GetXPRatio() const {
    if (IsAtMaxLevel()) return 1.0f;
    const int need = m_levelCurve->GetXPForLevel(m_currentlevel + 1);
    // A level that needs nothing is as good as full: any call passes it.
    if (need <= 0) return 1.0f;
    return static_cast<float>(m_experience) / static_cast<float>(need);
}

void ExperienceManager::AddExperience(int experience) {
    if (!m_levelCurve) {
        if (!m_warnedNoCurve)
            engine::Log::Warning("ExperienceManager on {} has no m_levelCurve: experience is ignored", GetObject().Name());
        m_warnedNoCurve = true;
        return;
    }
    if (IsAtMaxLevel()) return;
    // Experience is only ever gathered; a negative amount would empty the bar below zero.
    if (experience < 0) return;

    // Nearest integer with halves to even (the default rounding mode).
    const float product = m_experienceMultiplier * static_cast<float>(experience);
    const float rounded = std::nearbyint(product);
    const int gain = rounded >= static_cast<float>(INT_MAX) ? INT_MAX
                     : rounded <= static_cast<float>(INT_MIN) ? INT_MIN
                                                               : static_cast<int>(rounded);
    const int need = m_levelCurve->GetXPForLevel(m_currentlevel + 1);
    const long long total = static_cast<long long>(m_experience) + gain;

    if (total >= need) {
        ++m_currentlevel;
        // Listeners run while the old amount is still held.
        OnLevelUp();
        const long long rest = total - need;
        m_experience = rest > INT_MAX ? INT_MAX : static_cast<int>(rest);
        OnXPChanged();
    } else if (gain != 0) {
        m_experience = static_cast<int>(total);
        OnXPChanged();
        engine::Audio::PlaySound(m_getXpSound, 1.0f, GetXPRatio() * 1.5f + 0.5f);
    }
}

}  // namespace Orvane::Experience
