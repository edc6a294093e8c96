/*
 * Fills the one-key slot only while it is empty, and clears it when the key is handed back.
 */
#include "src/actors/KeyHolder.h"

namespace Orvane::Entity::Player {

bool KeyHolder::TryAttachKey(Orvane::Collectable::CollectableKey* key) {
    if (HasKey() || !key) return false;
    m_attachedCollectedKey.Reset(key);
    return true;
}

Orvane::Collectable::CollectableKey* KeyHolder::RemoveAttachedKey() {
    // Read before the reset, which empties the slot.
    Orvane::Collectable::CollectableKey* key = m_attachedCollectedKey.Get();
    m_attachedCollectedKey.Reset(nullptr);
    return key;
}

}  // namespace Orvane::Entity::Player
