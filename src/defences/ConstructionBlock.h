#pragma once
// A pooled dirt block flying from the miner's stack to a construction slot on an arc, on scaled
// time: a parabola above the straight line, lands exactly on the point the slot gave when it was
// targeted, tells the slot, and goes back to its pool. A block whose slot is gone (or that was
// never aimed) goes back to its pool without delivering.

#include "src/core/IPoolElement.h"
#include "src/core/PoolComponent.h"
#include "src/defences/ConstructionSlot.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class FieldReader;
}

namespace Orvane::Construction {

class ConstructionBlock : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    // The slot to fly to; its target point is read now and not followed afterwards.
    void SetTarget(ConstructionSlot* target);
    ConstructionSlot* Target() const { return m_target.Get(); }

    void PoolElementStart() override;
    void PoolElementEnd() override;

    float Duration() const { return m_duration; }
    float ArcHeight() const { return m_arcHeight; }
    void SetFlight(float duration, float arcHeight) {
        m_duration = duration;
        m_arcHeight = arcHeight;
    }
    engine::Vector2 StartPoint() const { return m_startPoint; }
    engine::Vector2 EndPoint() const { return m_endPoint; }

    // Fields: "m_poolComponent" (its PoolComponent; the one on the object when absent),
    // "m_duration" (seconds, default 1; 0 or less lands in the first frame), "m_arcHeight"
    // (default 2).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    void ReturnToPool();

    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    float m_duration = 1.0f;
    float m_arcHeight = 2.0f;
    engine::Ref<ConstructionSlot> m_target;
    engine::Vector2 m_startPoint;
    engine::Vector2 m_endPoint;
    float m_elapsed = 0.0f;
};

}  // namespace Orvane::Construction
