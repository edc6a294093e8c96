#pragma once
// The line of a zap from one monster to the next, pooled. Its drawing comes with the elemental
// effects.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <utility>
#include <vector>

namespace Orvane::Pool {

class ZapVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}

    void SetPositions(std::vector<engine::Vector2> points) { m_points = std::move(points); }
    const std::vector<engine::Vector2>& Positions() const { return m_points; }

private:
    std::vector<engine::Vector2> m_points;
};

}  // namespace Orvane::Pool
