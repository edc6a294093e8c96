/*
 * Moves a key through its states: lying, following a key holder, and flying to a construction
 * slot. Collect_Internal attaches it to a holder, SendKeyToSlot redirects it, and OnFrame eases it
 * towards the current target until Arrived feeds the slot and destroys the key.
 */
#include "src/world/CollectableKey.h"

#include "src/actors/KeyHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/defences/ConstructionSlot.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Orvane::Collectable {

void CollectableKey::LoadFields(const engine::FieldReader& f) {
    Collectable::LoadFields(f);
    f.Read("m_keyHolder", m_keyHolder);
    f.Read("m_interpolationSpeed", m_interpolationSpeed);
}

void CollectableKey::SendKeyToSlot(Orvane::Construction::ConstructionSlot* slot) {
    m_slot.Reset(slot);
    m_sentToSlot = true;
}

void CollectableKey::Collect_Internal() {
    if (m_collected) return;
    // The miner is created at run time, so a key placed in the level cannot name its holder:
    // it takes the miner's.
    if (!m_keyHolder && Miner()) m_keyHolder.Reset(Miner()->GetComponentInChildren<Orvane::Entity::Player::KeyHolder>());
    // A refused key keeps its collider on and can be offered again.
    if (!m_keyHolder || !m_keyHolder->TryAttachKey(this)) return;
    m_collected = true;
    DisableCollider();
}

void CollectableKey::OnFrame() {
    // The share of the remaining way covered this frame; the upper limit stops a long frame from
    // overshooting the target.
    const float f = std::clamp(m_interpolationSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 p = GetTransform().Position();
    // The slot takes priority over the holder; if the slot is gone, a collected key follows its
    // holder again.
    if (m_sentToSlot && m_slot) {
        const engine::Vector3 target = m_slot->TargetPosition();
        const engine::Vector3 next = p + (target - p) * f;
        GetTransform().SetPosition(next);
        // Compares squares, so the key arrives within 0.1 units.
        if ((target - next).SqrMagnitude() < 0.01f) Arrived();
    } else if (m_collected && m_keyHolder) {
        const engine::Vector3 target = m_keyHolder->GetTransform().Position();
        GetTransform().SetPosition(p + (target - p) * f);
    }
}

void CollectableKey::Arrived() {
    if (m_slot) m_slot->ReceivedRessource();
    GetObject().Destroy();
}

}  // namespace Orvane::Collectable
