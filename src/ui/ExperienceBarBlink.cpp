#include "src/ui/ExperienceBarBlink.h"

#include "engine/assets/Color.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Orvane::GameUI {

void ExperienceBarBlink::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_image", m_image);
    f.Read("m_blinkSpeed", m_blinkSpeed);
    f.Read("m_S", m_S);
    f.Read("m_V", m_V);
}

// Hidden with its image until a card menu asks for it.
void ExperienceBarBlink::OnCreated() { SetBlinkingBar(false); }

void ExperienceBarBlink::SetBlinkingBar(bool activate) {
    SetEnabled(activate);
    if (engine::Image* image = m_image.Get()) image->SetEnabled(activate);
    m_H = 0.0f;
}

void ExperienceBarBlink::OnFrame() {
    m_H += engine::Time::UnscaledDeltaTime() * m_blinkSpeed;
    // Whole turns come off at once rather than one by one, so a huge step cannot stall the frame;
    // a hue that is not a number starts again at 0.
    if (!std::isfinite(m_H)) m_H = 0.0f;
    if (m_H >= 1.0f) m_H = std::fmod(m_H, 1.0f);
    if (m_H < 0.0f) m_H = 0.0f;
    engine::Image* image = m_image.Get();
    if (!image) return;
    // Keeps the value unclamped (HDR); HSVToRGB only bounds it below.
    image->SetColor(engine::Color::HSVToRGB(m_H, m_S, m_V, image->GetColor().a));
}

}  // namespace Orvane::GameUI
