/*
 * Adds wave progress to the shared end-screen summary: EndScreen::PlayAnimation calls FillSummary,
 * which takes both numbers from the level's phase manager and gives them to a label and a bar.
 */
#include "src/ui/DefeatScreen.h"

#include "src/core/GameSceneManager.h"
#include "src/core/PhaseManager.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void DefeatScreen::LoadFields(const engine::FieldReader& f) {
    EndScreen::LoadFields(f);
    f.Read("m_waveCount", m_waveCount);
    f.Read("m_defeatScreenWaveBar", m_defeatScreenWaveBar);
}

void DefeatScreen::FillSummary() {
    const GameSceneManager* root = GameSceneManager::Instance();
    const PhaseAlternation::PhaseManager* phases = root ? root->PhaseManager() : nullptr;
    // With no scene manager or phase manager, both numbers fall back to 0 and the text reads
    // "0/0".
    const int completed = phases ? phases->CurrentInvasionIndex() : 0;
    const int count = phases ? phases->InvasionPhaseCount() : 0;
    m_waveText = std::to_string(completed) + "/" + std::to_string(count);
    if (engine::Text* text = m_waveCount.Get()) text->SetText(m_waveText);
    if (::DefeatScreenWaveBar* bar = m_defeatScreenWaveBar.Get()) bar->SetProgression(completed, count);
}

}  // namespace Orvane::GameUI
