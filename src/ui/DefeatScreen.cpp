#include "src/ui/DefeatScreen.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void DefeatScreen::LoadFields(const engine::FieldReader& f) { f.Read("m_animator", m_animator); }

void DefeatScreen::PlayAnimation() {
    m_shown = true;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("b_open", true);
}

}  // namespace Orvane::GameUI
