/*
 * Opens the screen by recording it as shown and setting the animator's "b_open"; without an
 * animator only the flag changes.
 */
#include "src/ui/VictoryScreen.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void VictoryScreen::LoadFields(const engine::FieldReader& f) { f.Read("m_animator", m_animator); }

void VictoryScreen::PlayAnimation() {
    m_shown = true;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("b_open", true);
}

}  // namespace Orvane::GameUI
