/*
 * Ties a particle system's playback to its pooled object: starting the element plays and enables
 * it, and a per-frame poll deactivates it through the pool component.
 */
#include "src/core/PooledVFX.h"

#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/ParticleSystem.h"

namespace Orvane::Pool {

void PooledVFX::LoadFields(const engine::FieldReader& fields) {
    fields.ReadRequired("m_particleSystem", m_particleSystem);
    fields.ReadRequired("m_poolComponent", m_poolComponent);
}

void PooledVFX::PoolElementStart() {
    if (m_particleSystem) m_particleSystem->Play();
    SetEnabled(true);
}

void PooledVFX::PoolElementEnd() {}

void PooledVFX::OnFrame() {
    // A missing particle system counts as finished, so the object is deactivated on its first
    // frame.
    if (m_particleSystem && m_particleSystem->IsPlaying()) return;
    if (m_poolComponent) m_poolComponent->Deactivate();
}

}  // namespace Orvane::Pool
