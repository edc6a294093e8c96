#pragma once
// The splash shown where a splash tower's circle lands. It removes itself once its life is used
// up: back to its pool when its object is pooled (the scene pools spawn it), else by destroying
// its object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Orvane::Construction::Tower {

class SplashAOEVFX : public engine::Component {
public:
    static constexpr float k_defaultLife = 0.5f;

    // Sizes the sprite to a circle of `radius`.
    void SetRadius(float radius);

    // Fields: "m_life" (0.5 s), "m_spriteRenderer" (optional).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float m_lifeSpan = k_defaultLife;
    float m_life = k_defaultLife;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

}  // namespace Orvane::Construction::Tower
