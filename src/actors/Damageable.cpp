/*
 * Holds life between 0 and the maximum and announces each change after storing it, so listeners
 * read the new values. Damage that empties the life takes the death path instead of the hit path.
 */
#include "src/actors/Damageable.h"

#include "src/actors/ActorEffects.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Entity {

void Damageable::LoadFields(const engine::FieldReader& f) {
    f.Read("m_hitSound", m_hitSound);
    f.Read("m_dieSound", m_dieSound);
}

void Damageable::SetMaxLife(float life, bool initialSet) {
    if (!std::isfinite(life) || life < 0.0f) {
        engine::Log::Error("Damageable on '{}': maximum life {} refused", GetObject().Name(), life);
        return;
    }
    if (initialSet) {
        m_life = life;
    } else if (m_maxLife > 0.0f) {
        // Keeps the ratio: 30 of 60 with a new maximum of 100 becomes 50. The old maximum is
        // needed here, so m_maxLife is overwritten only afterwards.
        m_life = m_life / m_maxLife * life;
    }
    m_maxLife = life;
    m_life = std::min(m_life, m_maxLife);
    LifeUpdated.Raise(LifeRatio());
}

void Damageable::TakeDamage(float damage, bool silent) {
    // Written as "not above" so that a NaN amount is refused too.
    if (!(damage > 0.0f) || !(m_life > 0.0f)) return;
    m_life = std::max(m_life - damage, 0.0f);
    LifeUpdated.Raise(LifeRatio());
    if (m_life <= 0.0f) {
        // A killing hit skips DamageTaken and the hit sound, and its death sound plays even when
        // silent is set.
        OnLifeReachedZero();
        return;
    }
    if (silent) return;
    DamageTaken.Raise();
    engine::Audio::PlaySound(m_hitSound);
}

// At full life the amount is lost, yet the effect and both events still happen.
void Damageable::Heal(float amount) {
    if (!(amount > 0.0f) || !(m_life > 0.0f)) return;
    m_life = std::min(m_life + amount, m_maxLife);
    ActorEffects::PlayHealVFX(GetTransform().Position());
    LifeUpdated.Raise(LifeRatio());
    HealAction.Raise();
}

void Damageable::OnLifeReachedZero() {
    engine::Audio::PlaySound(m_dieSound);
    LifeReachedZero.Raise();
}

}  // namespace Orvane::Entity
