#pragma once
// The miner's single key slot. The first key picked up is attached and follows the holder; later
// keys are refused and stay where they lie while it is held.

#include "src/world/CollectableKey.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Orvane::Entity::Player {

class KeyHolder : public engine::Component {
public:
    // True when the slot was empty and now holds `key`; false (nothing changed) otherwise.
    bool TryAttachKey(Orvane::Collectable::CollectableKey* key);
    bool HasKey() const { return m_attachedCollectedKey.Get() != nullptr; }
    // The held key (or null), and the slot is emptied.
    Orvane::Collectable::CollectableKey* RemoveAttachedKey();

private:
    engine::Ref<Orvane::Collectable::CollectableKey> m_attachedCollectedKey;
};

}  // namespace Orvane::Entity::Player
