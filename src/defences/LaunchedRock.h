#pragma once
// A rock thrown by the rock element, pooled. Its flight and hit come with the elemental effects.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Elements {

class LaunchedRock : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}
};

}  // namespace Orvane::Elements
