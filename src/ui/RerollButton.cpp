/*
 * Derives the reroll button's hidden, usable or spent state from the run's stats whenever
 * RefreshRerollButton is called. Nothing here watches the stats, so a changed count shows only
 * after another call.
 */
#include "src/ui/RerollButton.h"

#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace Orvane::GameUI {

void RerollButton::LoadFields(const engine::FieldReader& f) {
    f.Read("m_button", m_button);
    f.Read("m_rerollLeft", m_rerollLeft);
    f.Read("m_lockIcon", m_lockIcon);
}

engine::Button* RerollButton::GetButton() const {
    if (engine::Button* button = m_button.Get()) return button;
    return GetComponent<engine::Button>();
}

void RerollButton::RefreshRerollButton(bool upgrade) {
    const GameSceneManager* root = GameSceneManager::Instance();
    const Orvane::GameStatsManager* stats = root ? root->GameStatsManager() : nullptr;
    engine::Button* button = GetButton();
    // The button may sit on another object; that object is then hidden or shown instead of this
    // component's own.
    engine::SceneObject& shown = button ? button->GetObject() : GetObject();
    if (!upgrade || !stats || stats->InitialReroll() <= 0) {
        shown.SetActive(false);
        return;
    }
    shown.SetActive(true);
    // With two rerolls bought and both used, the button stays visible but not pressable, the lock
    // appears and the label reads 0.
    const bool left = stats->RerollLeft() > 0;
    if (button) button->SetInteractable(left);
    if (engine::SceneObject* lock = m_lockIcon.Get()) lock->SetActive(!left);
    if (engine::Text* label = m_rerollLeft.Get()) label->SetText(std::to_string(stats->RerollLeft()));
}

}  // namespace Orvane::GameUI
