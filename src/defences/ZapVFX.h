#pragma once
// The line of a zap through the monsters it reached, pooled: drawn for half a second of game time
// (a pause holds it), then back to its pool with an empty line.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class LineRenderer;
}

namespace Orvane::Pool {

class PoolComponent;

class ZapVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override;
    void PoolElementEnd() override;

    // The line gets exactly these points, in this order.
    void SetPositions(std::vector<engine::Vector3> points);
    // The line's points (empty once back in the pool).
    const std::vector<engine::Vector3>& Positions() const;

    // Fields: "m_poolComponent" (optional: on its own object when left out), "m_lineRenderer"
    // (a LineRenderer, required), "m_lifeSpan" (seconds, above 0, default 0.5).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<engine::LineRenderer> m_lineRenderer;
    float m_lifeSpan = 0.5f;
    float m_elapsed = 0.0f;
    bool m_running = false;
};

}  // namespace Orvane::Pool
