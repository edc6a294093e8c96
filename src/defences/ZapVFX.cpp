/*
 * Times a pooled line and hands it back. PoolElementStart arms the timer, OnFrame runs it out and
 * deactivates the object, and PoolElementEnd empties the line. SetPositions leaves the timer
 * alone.
 */
#include "src/defences/ZapVFX.h"

#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

#include <utility>

namespace Orvane::Pool {

void ZapVFX::LoadFields(const engine::FieldReader& f) {
    f.Read("m_poolComponent", m_poolComponent);
    f.ReadRequired("m_lineRenderer", m_lineRenderer);
    // The negated test also refuses NaN, with which the line would never expire properly.
    if (f.Read("m_lifeSpan", m_lifeSpan) && !(m_lifeSpan > 0.0f)) f.Fail("m_lifeSpan", "must be a number of seconds above 0");
}

void ZapVFX::PoolElementStart() {
    // The object is reused, so time left over from its last run would cut the next zap short.
    m_elapsed = 0.0f;
    m_running = true;
}

void ZapVFX::PoolElementEnd() {
    m_running = false;
    if (engine::LineRenderer* line = m_lineRenderer.Get()) line->SetPositionCount(0);
}

void ZapVFX::SetPositions(std::vector<engine::Vector3> points) {
    if (engine::LineRenderer* line = m_lineRenderer.Get()) line->SetPositions(std::move(points));
}

const std::vector<engine::Vector3>& ZapVFX::Positions() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::vector<engine::Vector3> k_none;
    const engine::LineRenderer* line = m_lineRenderer.Get();
    return line ? line->Positions() : k_none;
}

void ZapVFX::OnFrame() {
    if (!m_running) return;
    m_elapsed += engine::Time::DeltaTime();
    if (m_elapsed < m_lifeSpan) return;
    // Cleared before the object is handed back, so expiry runs once per start, also when no pool
    // component is found.
    m_running = false;
    PoolComponent* pool = m_poolComponent ? m_poolComponent.Get() : GetComponent<PoolComponent>();
    if (pool) pool->Deactivate();
    else GetObject().SetActive(false);
}

}  // namespace Orvane::Pool
