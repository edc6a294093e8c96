#pragma once
// A loose dirt block lying in the level, pooled. For now it only takes part in the pool protocol;
// its pickup comes with the collectables.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Collectable {

class CollectableBlock : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}
};

}  // namespace Orvane::Collectable
