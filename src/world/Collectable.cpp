#include "src/world/Collectable.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Collectable {

void Collectable::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_collider", m_collider); }

void Collectable::EnableCollider() {
    if (m_collider) m_collider->SetEnabled(true);
}

void Collectable::DisableCollider() {
    if (m_collider) m_collider->SetEnabled(false);
}

}  // namespace Orvane::Collectable
