#pragma once
// The projectile shown for a single-target tower shot, pooled. Its flight comes with the towers.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Construction::Tower {

class SingleTargetVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}
};

}  // namespace Orvane::Construction::Tower
