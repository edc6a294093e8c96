#pragma once
// The life of something that can be hurt (the miner, a monster, the elevator): current and
// maximum life, damage and healing with their sounds, and four events announcing every change.
// It does not know who hit it; damage numbers, knockback and elements belong to Entity.
//
// Alive while the life is above 0. A dead Damageable refuses damage and healing, so
// LifeReachedZero fires once per death; only a new initial SetMaxLife brings it back.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace Orvane::Entity {

class Damageable : public engine::Component {
public:
    // Raised with the life ratio after every change of life or maximum.
    engine::Event<float> LifeUpdated;
    // Raised once when a damage brings the life to 0.
    engine::Event<> LifeReachedZero;
    // Raised after every heal.
    engine::Event<> HealAction;
    // Raised on a damage that is not silent and leaves life above 0.
    engine::Event<> DamageTaken;

    float Life() const { return m_life; }
    float MaxLife() const { return m_maxLife; }
    // 0 while no maximum is set, so life bars of an actor not yet set up read empty, not NaN.
    float LifeRatio() const { return m_maxLife > 0.0f ? m_life / m_maxLife : 0.0f; }

    // With initialSet the life becomes `life`; otherwise it keeps its ratio to the maximum (with no
    // maximum set before, there is no ratio to keep and the life stays as it is). A maximum that is
    // negative or not a finite number is refused with an error, changing nothing.
    void SetMaxLife(float life, bool initialSet);
    // Amounts that are not above 0, and any call while dead, are ignored.
    void TakeDamage(float damage, bool silent);
    void Heal(float amount);

    // Fields: "m_hitSound", "m_dieSound" (sound group names, optional).
    void LoadFields(const engine::FieldReader& f) override;

private:
    void OnLifeReachedZero();

    float m_maxLife = 0.0f;
    float m_life = 0.0f;
    std::string m_hitSound;
    std::string m_dieSound;
};

}  // namespace Orvane::Entity
