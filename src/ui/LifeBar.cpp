/*
 * Shows a Damageable's life on a slider by listening to its LifeUpdated event. Without a
 * Damageable the bar stays full.
 */
#include "src/ui/LifeBar.h"

#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/defences/Elevator.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void LifeBar::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_slider", m_slider);
    f.Read("m_damageable", m_damageable);
    f.Read("m_target", m_target);
    if (!m_target.empty() && m_target != "Player" && m_target != "Elevator")
        f.Fail("m_target", "must be \"Player\", \"Elevator\" or empty");
}

void LifeBar::OnFirstFrame() {
    if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(1.0f);
    // A reference from the file wins over m_target. The name is looked up only now, since the root
    // makes these actors at run time.
    if (!m_damageable) {
        const GameSceneManager* root = GameSceneManager::Instance();
        if (root && m_target == "Player" && root->Player()) m_damageable.Reset(root->Player()->Damageable());
        if (root && m_target == "Elevator" && root->Elevator()) m_damageable.Reset(root->Elevator()->Damageable());
    }
    Entity::Damageable* damageable = m_damageable.Get();
    if (!damageable) return;
    // The ratio goes to the slider as it comes, without raising the slider's own change event.
    m_lifeUpdated = damageable->LifeUpdated.Subscribe([this](float ratio) {
        if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(ratio);
    });
}

}  // namespace Orvane::GameUI
