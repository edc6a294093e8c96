#pragma once
// The colour cycling of the experience bar while the miner's card menu is open: the hue turns on
// real time (the game is paused meanwhile), at full saturation and value as authored, without
// clamping so that a value above 1 glows. It starts disabled.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Orvane::GameUI {

class ExperienceBarBlink : public engine::Component {
public:
    // Enables or disables both this component and its image, and starts the hue again at 0.
    void SetBlinkingBar(bool activate);
    float Hue() const { return m_H; }

    // Fields: "m_image" (an Image, required), "m_blinkSpeed" (hue turns per real second, default
    // 1), "m_S", "m_V".
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float m_H = 0.0f;
    float m_blinkSpeed = 1.0f;
    float m_S = 1.0f;
    float m_V = 1.0f;
    engine::Ref<engine::Image> m_image;
};

}  // namespace Orvane::GameUI
