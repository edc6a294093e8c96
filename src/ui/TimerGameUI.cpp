#include "src/ui/TimerGameUI.h"

#include "src/core/GameSceneManager.h"
#include "src/ui/TimeFormat.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

void TimerGameUI::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_text", m_text); }

void TimerGameUI::OnFrame() {
    const Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    if (!m_counting && root && root->IsActivated()) {
        // Counted from here: the frame in which the level became active reads 0.
        m_counting = true;
        m_startTime = engine::Time::ElapsedTime();
    }
    m_elapsed = m_counting ? engine::Time::ElapsedTime() - m_startTime : 0.0;
    if (engine::Text* text = m_text.Get()) text->SetText(Orvane::GameUI::FormatClock(m_elapsed));
}
