/*
 * Runs what both ends of a run have in common. OnCreated makes the closed screen ignore pointers
 * and wires the confirm button. PlayAnimation turns the pointers back on, opens the animator,
 * builds the summary strings and then calls FillSummary for the derived screen's part. A confirm
 * press is passed on to the level's GameUIManager.
 */
#include "src/ui/EndScreen.h"

#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/TimeFormat.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Orvane::GameUI {

std::string DisplayLevelName(std::string_view sceneName) {
    std::string name(sceneName);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

void EndScreen::LoadFields(const engine::FieldReader& f) {
    f.Read("m_animator", m_animator);
    f.Read("m_time", m_time);
    f.Read("m_diamondCount", m_diamondCount);
    f.Read("m_levelName", m_levelName);
    f.Read("m_confirmButton", m_confirmButton);
}

void EndScreen::OnCreated() {
    // Closed, the screen lies over the level from the start: it must not catch the level's taps.
    SetCatchesPointers(false);
    // The handler captures this, so its subscription is kept in a member and reset in OnDestroyed.
    if (engine::Button* button = m_confirmButton.Get()) m_confirmClicked = button->Clicked.Subscribe([this] { ConfirmPressed(); });
}

void EndScreen::SetCatchesPointers(bool catches) {
    // With no CanvasGroup on the object the call does nothing.
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(catches);
        group->SetInteractable(catches);
    }
}

void EndScreen::OnDestroyed() { m_confirmClicked.Reset(); }

void EndScreen::PlayAnimation() {
    m_shown = true;
    SetCatchesPointers(true);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("b_open", true);

    const GameSceneManager* root = GameSceneManager::Instance();
    const Orvane::GameStatsManager* stats = root ? root->GameStatsManager() : nullptr;
    m_levelNameText = DisplayLevelName(engine::SceneManager::ActiveSceneName());
    // Without a stats manager the summary still fills, with a time of 0 and 0 diamonds.
    m_timeText = FormatCountdown(stats ? stats->TimeSpent() : 0.0);
    m_diamondText = std::to_string(stats ? stats->DiamondCollected() : 0);
    if (engine::Text* text = m_levelName.Get()) text->SetText(m_levelNameText);
    if (engine::Text* text = m_time.Get()) text->SetText(m_timeText);
    if (engine::Text* text = m_diamondCount.Get()) text->SetText(m_diamondText);
    // Called once the shared strings are set, so an override may read them.
    FillSummary();

    // Quiet: a menu without music is not worth a warning here.
    if (engine::PlaylistController* music = engine::Audio::FindPlaylistController(k_musicControllerName))
        music->FadeToVolume(0.0f, k_musicFadeSeconds);
}

// Does nothing when there is no scene manager or it has no interface.
void EndScreen::ConfirmPressed() {
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (GameUIManager* ui = root->GameUI()) ui->GameOverConfirmPressed();
}

}  // namespace Orvane::GameUI
