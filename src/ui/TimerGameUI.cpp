/*
 * Shows the time since the object's own scene became the active one. OnCreated starts the count at
 * once or waits for the scene event, and OnFrame writes the difference from the start time to the
 * label.
 */
#include "src/ui/TimerGameUI.h"

#include "src/ui/TimeFormat.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void TimerGameUI::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_text", m_text); }

void TimerGameUI::OnCreated() {
    engine::Scene* own = GetObject().GetScene();
    if (own && own == engine::SceneManager::GetActiveScene()) {
        StartCounting();
        return;
    }
    // Loaded behind another scene: the clock starts when this level becomes the active one.
    m_activeSceneChanged = engine::SceneManager::ActiveSceneChanged().Subscribe([this](engine::Scene*, engine::Scene* now) {
        if (now && now == GetObject().GetScene()) StartCounting();
    });
}

void TimerGameUI::StartCounting() {
    // A second start would move m_startTime and throw the clock back to 00:00.
    if (m_counting) return;
    m_counting = true;
    m_startTime = engine::Time::ElapsedTime();
    m_activeSceneChanged.Reset();
}

void TimerGameUI::OnFrame() {
    m_elapsed = m_counting ? engine::Time::ElapsedTime() - m_startTime : 0.0;
    if (engine::Text* text = m_text.Get()) text->SetText(Orvane::GameUI::FormatClock(m_elapsed));
}
