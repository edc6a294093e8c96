/*
 * Keeps a slider in step with the experience manager: the first frame zeroes it and subscribes to
 * XPChanged, whose ratio then goes straight to the slider.
 */
#include "src/ui/ExperienceBar.h"

#include "src/core/GameSceneManager.h"
#include "src/progression/ExperienceManager.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void ExperienceBar::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_slider", m_slider); }

void ExperienceBar::OnFirstFrame() {
    if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(0.0f);
    const GameSceneManager* root = GameSceneManager::Instance();
    Experience::ExperienceManager* experience = root ? root->ExperienceManager() : nullptr;
    // Without a manager there is nothing to follow and the bar stays at 0.
    if (!experience) return;
    m_xpChanged = experience->XPChanged.Subscribe([this](float ratio) {
        if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(ratio);
    });
}

}  // namespace Orvane::GameUI
