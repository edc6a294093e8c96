#pragma once
// The diamond that flies to the interface's counter, pooled. Its flight comes with the interface.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Pool {

class CollectDiamondVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}
};

}  // namespace Orvane::Pool
