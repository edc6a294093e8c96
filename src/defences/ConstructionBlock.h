#pragma once
// A pooled dirt block flying from the miner's stack to a construction slot.
// Minimal for now: it remembers its slot; the flight and the delivery come with the slots.

#include "src/core/IPoolElement.h"
#include "src/defences/ConstructionSlot.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Orvane::Construction {

class ConstructionBlock : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void SetTarget(ConstructionSlot* slot) { m_target.Reset(slot); }
    ConstructionSlot* Target() const { return m_target.Get(); }

    void PoolElementStart() override {}
    void PoolElementEnd() override { m_target.Reset(nullptr); }

private:
    engine::Ref<ConstructionSlot> m_target;
};

}  // namespace Orvane::Construction
