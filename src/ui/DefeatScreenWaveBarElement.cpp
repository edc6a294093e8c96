/*
 * Holds the look of one wave cell: SetState records what it is given, then brings the icon, the
 * object and the image colour into line with it.
 */
#include "src/ui/DefeatScreenWaveBarElement.h"

#include "engine/assets/FieldReader.h"

void DefeatScreenWaveBarElement::LoadFields(const engine::FieldReader& f) {
    f.Read("m_image", m_image);
    f.Read("m_passedColor", m_passedColor);
    f.Read("m_notPassedColor", m_notPassedColor);
    f.Read("m_bossColor", m_bossColor);
    f.Read("m_currentLevelIcone", m_currentLevelIcone);
}

void DefeatScreenWaveBarElement::SetState(DefeatScreenWaveBarElementState state, bool currentWave) {
    m_state = state;
    m_currentWave = currentWave;
    // The icon follows currentWave alone, so it is set before the early return for hidden cells.
    if (engine::SceneObject* icon = m_currentLevelIcone.Get()) icon->SetActive(currentWave);
    if (state == DefeatScreenWaveBarElementState::Inactive) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    engine::Image* image = m_image.Get();
    // Without an image only the colour is skipped; the state is already recorded and the object
    // shown.
    if (!image) return;
    switch (state) {
    case DefeatScreenWaveBarElementState::Passed: image->SetColor(m_passedColor); break;
    case DefeatScreenWaveBarElementState::NotPassed: image->SetColor(m_notPassedColor); break;
    case DefeatScreenWaveBarElementState::Boss: image->SetColor(m_bossColor); break;
    case DefeatScreenWaveBarElementState::Inactive: break;
    }
}
