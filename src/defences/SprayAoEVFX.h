#pragma once
// The smoke and bullets shown for a spray or area tower shot, pooled. Its play comes with the
// towers.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Pool {

class SprayAoEVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}
};

}  // namespace Orvane::Pool
