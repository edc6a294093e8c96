#pragma once
// The miner's experience and run level within a level. Experience gathered since the last
// level-up is measured against the level curve; reaching the need raises the run level by one
// (LevelUp, which opens a card choice) and keeps the remainder. XPChanged carries the progress
// towards the next level for the experience bar. The Player_XP upgrades set the multiplier of
// every gain.

#include "src/data/LevelCurveSO.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Orvane::Upgrade {
class AbstractUpgrade;
}

namespace Orvane::Experience {

class ExperienceManager : public engine::Component {
public:
    // Called once by the level root, after the miner's upgrade manager: follows the Player_XP list.
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    // Adds an orb's experience (or 0 after a chosen card, which takes a level already covered).
    // One call raises at most one level; at the highest level the experience is lost.
    void AddExperience(int experience);

    // Takes the record's multiplier as the new total one (records hold absolute values).
    void ExperienceManager_Player_XP_Upgraded(const Orvane::Upgrade::AbstractUpgrade& upgrade);

    // 1 at the highest level or while the next level needs nothing; else experience / need.
    float GetXPRatio() const;
    bool IsAtMaxLevel() const;
    int Experience() const { return m_experience; }
    int CurrentLevel() const { return m_currentlevel; }
    float ExperienceMultiplier() const { return m_experienceMultiplier; }
    const std::shared_ptr<const LevelCurveSO>& LevelCurve() const { return m_levelCurve; }
    void SetLevelCurve(std::shared_ptr<const LevelCurveSO> curve) { m_levelCurve = std::move(curve); }

    engine::Event<int> LevelUp;
    engine::Event<float> XPChanged;

    // Fields: "m_levelCurve" (a LevelCurveSO; without one every gain is ignored, with a warning),
    // "m_getXpSound" (sound group of a gain without a level-up).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnDestroyed() override { m_xpUpgraded.Reset(); }

private:
    void OnLevelUp() const { LevelUp.Raise(m_currentlevel); }
    void OnXPChanged() const { XPChanged.Raise(GetXPRatio()); }

    std::shared_ptr<const LevelCurveSO> m_levelCurve;
    std::string m_getXpSound;
    int m_experience = 0;
    int m_currentlevel = 0;
    float m_experienceMultiplier = 1.0f;
    bool m_initialized = false;
    bool m_warnedNoCurve = false;
    engine::Subscription m_xpUpgraded;
};

}  // namespace Orvane::Experience
