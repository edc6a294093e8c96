#include "src/defences/ConstructionBlock.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Orvane::Construction {

void ConstructionBlock::LoadFields(const engine::FieldReader& f) {
    f.Read("m_poolComponent", m_poolComponent);
    f.Read("m_duration", m_duration);
    f.Read("m_arcHeight", m_arcHeight);
}

void ConstructionBlock::SetTarget(ConstructionSlot* target) {
    m_target.Reset(target);
    if (target) {
        const engine::Vector3 end = target->TargetPosition();
        m_endPoint = {end.x, end.y};
    }
}

void ConstructionBlock::PoolElementStart() {
    m_elapsed = 0.0f;
    const engine::Vector3 p = GetTransform().Position();
    m_startPoint = {p.x, p.y};
    m_endPoint = m_startPoint;
    m_target.Reset();
}

void ConstructionBlock::PoolElementEnd() { m_target.Reset(); }

void ConstructionBlock::OnFrame() {
    ConstructionSlot* target = m_target.Get();
    if (!target) {
        // Never aimed, or the slot went away mid-flight: nothing to deliver to.
        ReturnToPool();
        return;
    }
    m_elapsed += engine::Time::DeltaTime();
    // A duration of 0 or less (or not a number) lands at once instead of dividing by it.
    const float t = m_duration > 0.0f ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    const float x = m_startPoint.x + (m_endPoint.x - m_startPoint.x) * t;
    const float y = m_startPoint.y + (m_endPoint.y - m_startPoint.y) * t + 4.0f * m_arcHeight * t * (1.0f - t);
    GetTransform().SetPosition({x, y, 0.0f});
    if (t < 1.0f) return;
    // Let go first: the same block never delivers twice, even if the landing brings it back out.
    m_target.Reset();
    target->ReceivedRessource();
    ReturnToPool();
}

void ConstructionBlock::ReturnToPool() {
    m_target.Reset();
    Orvane::Pool::PoolComponent* pool = m_poolComponent.Get();
    if (!pool) pool = GetComponent<Orvane::Pool::PoolComponent>();
    if (pool) pool->Deactivate();
    else GetObject().SetActive(false);
}

}  // namespace Orvane::Construction
