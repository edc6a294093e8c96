/*
 * Counts down a splash's life, then gives the object back to its pool or destroys it.
 */
#include "src/defences/SplashAOEVFX.h"

#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::Construction::Tower {

void SplashAOEVFX::LoadFields(const engine::FieldReader& f) {
    f.Read("m_life", m_lifeSpan);
    m_life = m_lifeSpan;
    f.Read("m_spriteRenderer", m_spriteRenderer);
}

void SplashAOEVFX::SetRadius(float radius) {
    // The scale is the diameter, for a sprite one unit wide: radius 1.5 gives 3 by 3.
    if (m_spriteRenderer) m_spriteRenderer->GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius, 1.0f});
}

// A pooled copy comes back for the next shot with its whole life.
void SplashAOEVFX::OnEnabled() { m_life = m_lifeSpan; }

void SplashAOEVFX::OnFrame() {
    // Tested before the subtraction: with a life of 0.5 s and 0.2 s frames it falls to 0.3, 0.1
    // and -0.1, and the fourth frame removes the splash.
    if (m_life <= 0.0f) {
        if (auto* pool = GetComponent<Orvane::Pool::PoolComponent>())
            pool->Deactivate();
        else
            GetObject().Destroy();
        return;
    }
    m_life -= engine::Time::DeltaTime();
}

}  // namespace Orvane::Construction::Tower
