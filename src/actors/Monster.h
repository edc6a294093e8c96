#pragma once
// A pooled monster.
// Minimal for now: only the class-wide life modifier that each level root sets at its first frame.

#include "engine/core/Component.h"

namespace Orvane::Entity {

class Monster : public engine::Component {
public:
    // Multiplier of every monster's life; 1 when the program starts.
    static inline float s_lifeModifier = 1.0f;

    static void SetMonsterLifeModifier(float value) { s_lifeModifier = value; }
};

}  // namespace Orvane::Entity
