#pragma once
// A pooled monster: an Entity that the pickaxes, the towers and the burns hit through the
// TakeDamage overloads of Entity.
// Minimal for now: the class-wide life modifier that each level root sets at its first frame, and
// the notification of leaving play, which nothing raises yet; movement, pooling, its data and its
// reaction to death or healing come with the monsters.

#include "src/actors/Entity.h"

#include "engine/core/Event.h"

namespace Orvane::Entity {

class Monster : public Entity {
public:
    // Multiplier of every monster's life; 1 when the program starts.
    static inline float s_lifeModifier = 1.0f;

    static void SetMonsterLifeModifier(float value) { s_lifeModifier = value; }

    // Raised each time the monster leaves play (killed, or vanished off screen), once it is back
    // in its pool; listeners remove themselves when notified.
    engine::Event<Monster&> MonsterDie;

protected:
    void Entity_LifeReachedZero() override {}
    void Entity_HealAction() override {}
};

}  // namespace Orvane::Entity
