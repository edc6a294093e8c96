#pragma once
// The first-launch tutorial's script. At the start the miner is hurt (half of its maximum life,
// silently: no hit notification or sound) and carries stronger pickaxes (three pickaxe-strength
// upgrades). A win records "HasLaunchedBefore" = 1 (saved at once), before the victory screen. A
// loss restarts the tutorial: its scene loads again as the only scene at the next frame, after
// the level root's defeat sequence, and the new tutorial runs unpaused.

#include "src/core/GameLevelScript.h"

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>

namespace Orvane::LevelScript {

class IntroLevelScript : public GameLevelScript {
public:
    static constexpr const char* k_launchedBeforeKey = "HasLaunchedBefore";
    static constexpr int k_pickaxeUpgrades = 3;

    void GameEnd(bool win) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void GameStart_Internal() override;

private:
    // Set while a restart is on its way: the tutorial it creates resumes the game.
    inline static bool s_resumeOnRestart = false;
    std::shared_ptr<engine::AsyncOperation> m_restart;
    engine::Subscription m_restartDone;
};

}  // namespace Orvane::LevelScript
