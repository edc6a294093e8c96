#include "src/ui/EndScreen.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void EndScreen::LoadFields(const engine::FieldReader& f) { f.Read("m_animator", m_animator); }

void EndScreen::PlayAnimation() {
    m_shown = true;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("b_open", true);
}

}  // namespace Orvane::GameUI
