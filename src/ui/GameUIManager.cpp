#include "src/ui/GameUIManager.h"

#include "src/core/GameSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Orvane::GameUI {

void GameUIManager::OpenGameOverScreen(float delay, GameOverReason) {
    SetPauseGame(true);
    if (delay <= 0.0f) m_defeatScreenShown = true;
    else StartRoutine(ShowDefeatScreenAfter(delay));
}

engine::Routine GameUIManager::ShowDefeatScreenAfter(float delay) {
    // Real time: the game is paused meanwhile.
    co_await engine::RealSeconds{delay};
    m_defeatScreenShown = true;
}

void GameUIManager::OpenVictoryScreen() {
    SetPauseGame(true);
    m_victoryScreenShown = true;
}

void GameUIManager::OpenPauseMenu() {
    if (engine::Time::TimeScale() <= 0.1f) return;
    SetPauseGame(true);
    m_pauseScreenShown = true;
}

void GameUIManager::ClosePauseMenu() {
    SetPauseGame(false);
    m_pauseScreenShown = false;
}

void GameUIManager::SetWave(int currentWave, int waveCount) { engine::Log::Info("Wave {}/{}", currentWave, waveCount); }

void GameUIManager::SetTimer(float) {}

void GameUIManager::OpenInvasionStartScreen() { engine::Log::Info("Invasion start screen"); }

void GameUIManager::OpenInvasionEndScreen() { engine::Log::Info("Invasion end screen"); }

void GameUIManager::SetPauseGame(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (engine::SceneObject* joystick = root->JoystickInstance()) joystick->SetActive(!pause);
}

}  // namespace Orvane::GameUI
