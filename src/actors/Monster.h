#pragma once
// A pooled monster: an Entity that the pickaxes, the towers and the burns hit through the
// TakeDamage overloads of Entity.
// Minimal for now: the class-wide life modifier that each level root sets at its first frame, and
// no reaction to its death or healing yet; movement, pooling and its data come with the monsters.

#include "src/actors/Entity.h"

namespace Orvane::Entity {

class Monster : public Entity {
public:
    // Multiplier of every monster's life; 1 when the program starts.
    static inline float s_lifeModifier = 1.0f;

    static void SetMonsterLifeModifier(float value) { s_lifeModifier = value; }

protected:
    void Entity_LifeReachedZero() override {}
    void Entity_HealAction() override {}
};

}  // namespace Orvane::Entity
