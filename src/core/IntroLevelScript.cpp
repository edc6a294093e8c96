/*
 * Sets the tutorial's starting handicap and bonus, then reacts to the run's end: a win stores a
 * preference, a loss reloads the active scene. A static flag carries the wish to unpause from the
 * losing script to the one the reload creates.
 */
#include "src/core/IntroLevelScript.h"

#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeList.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Preferences.h"

namespace Orvane::LevelScript {

void IntroLevelScript::OnCreated() {
    // The defeat sequence of the tutorial this one replaces paused the game.
    if (s_resumeOnRestart) engine::Time::SetTimeScale(1.0f);
    // Cleared at once, so the flag serves a single restart.
    s_resumeOnRestart = false;
}

// The completion handler captures this, so the subscription must not outlive the script.
void IntroLevelScript::OnDestroyed() { m_restartDone.Reset(); }

void IntroLevelScript::GameStart_Internal() {
    const GameSceneManager* root = GameSceneManager::Instance();
    if (!root) return;
    // With a maximum life of 80 this deals 40 damage, whatever the current life is.
    if (const auto* player = root->Player())
        if (Entity::Damageable* life = player->Damageable()) life->TakeDamage(life->MaxLife() * 0.5f, true);
    if (const auto* upgrades = root->PlayerUpgradeManager())
        if (Upgrade::UpgradeList* pickaxes = upgrades->GetUpgradeList(Upgrade::PlayerUpgradeEnumList::Player_PickaxeStrength))
            for (int i = 0; i < k_pickaxeUpgrades; ++i) pickaxes->Upgrade();
}

void IntroLevelScript::GameEnd(bool win) {
    if (win) {
        engine::Preferences& prefs = engine::Preferences::Shared();
        prefs.SetInt(k_launchedBeforeKey, 1);
        prefs.Save();
        return;
    }
    // A repeated loss report while a reload is pending must not start a second one.
    if (m_restart) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    s_resumeOnRestart = true;
    m_restart = engine::SceneManager::LoadScene(scene);
    m_restartDone = m_restart->Completed.Subscribe([this, scene] {
        if (!m_restart || !m_restart->HasFailed()) return;
        // The level stays: its defeat screen comes as for any level.
        engine::Log::Error("IntroLevelScript: the scene '{}' could not be loaded again ({})", scene, m_restart->Error());
        // Without this, the next tutorial created would unpause the game although no restart led
        // to it.
        s_resumeOnRestart = false;
        m_restart.reset();
    });
}

}  // namespace Orvane::LevelScript
