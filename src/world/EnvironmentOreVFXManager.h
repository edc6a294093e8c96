#pragma once
// The ore glitter over the level's ore cells. Stand-in: the environment generator already calls it
// when the level is built and when an ore block breaks; the glitter itself comes with the ore
// effects.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orvane::Environment {

class WallLayer;

class EnvironmentOreVFXManager : public engine::Component {
public:
    void AddOreVFX(const WallLayer&) {}
    void RemoveVFXAtPosition(engine::Vector2Int) {}
};

}  // namespace Orvane::Environment
