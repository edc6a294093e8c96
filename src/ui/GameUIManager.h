#pragma once
// The in-level interface and the single owner of the game's pause switch: pausing sets the time
// scale to 0 and hides the on-screen joystick, resuming sets 1 and shows it. Every screen that
// stops the game goes through it; there is no count of pause requests.
// Minimal for now: the pause switch, the pause screen and the two end screens as shown or not;
// their widgets, the counters, banners and card menus come with the UI module.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Orvane::GameUI {

class GameUIManager : public engine::Component {
public:
    enum class GameOverReason : int32_t { PlayerDied = 0, ElevatorDestroyed = 1 };
    enum class UpgradeMenu : int32_t { PlayerUpgrade = 0, TowerUpgrade = 1 };

    // Pauses at once; the defeat screen shows after `delay` seconds of real time (at once for 0).
    void OpenGameOverScreen(float delay, GameOverReason reason);
    // Pauses and shows the victory screen.
    void OpenVictoryScreen();
    // Only while the game runs (time scale above 0.1): pauses and shows the pause screen.
    void OpenPauseMenu();
    // Resumes and hides the pause screen.
    void ClosePauseMenu();

    // The wave counter: waves done of the level's count.
    void SetWave(int currentWave, int waveCount);
    // The countdown to the next invasion, in seconds (0 when none is scheduled).
    void SetTimer(float timeInSeconds);
    // The banners of an invasion's start and end.
    void OpenInvasionStartScreen();
    void OpenInvasionEndScreen();

    bool IsDefeatScreenShown() const { return m_defeatScreenShown; }
    bool IsVictoryScreenShown() const { return m_victoryScreenShown; }
    bool IsPauseScreenShown() const { return m_pauseScreenShown; }

    // The diamond counter that flying diamonds head for; none until the counter widget exists.
    engine::RectTransform* DiamondCountUI() const { return m_diamondCountUI.Get(); }
    void SetDiamondCountUI(engine::RectTransform* counter) { m_diamondCountUI.Reset(counter); }

private:
    void SetPauseGame(bool pause);
    engine::Routine ShowDefeatScreenAfter(float delay);

    bool m_defeatScreenShown = false;
    bool m_victoryScreenShown = false;
    bool m_pauseScreenShown = false;
    engine::Ref<engine::RectTransform> m_diamondCountUI;
};

}  // namespace Orvane::GameUI
