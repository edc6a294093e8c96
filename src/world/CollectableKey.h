#pragma once
// A key placed in a level, taken by the miner's key holder. Once attached it follows the holder;
// sent to a construction slot, it flies there and is used up.

#include "src/world/Collectable.h"

#include "engine/core/Object.h"

namespace Orvane::Entity::Player {
class KeyHolder;
}

namespace Orvane::Construction {
class ConstructionSlot;
}

namespace Orvane::Collectable {

class CollectableKey : public Collectable {
public:
    void SendKeyToSlot(Orvane::Construction::ConstructionSlot* slot);
    // The flight to the slot is over: the slot is fed and the key destroyed.
    void Arrived();

    bool IsCollected() const { return m_collected; }
    bool IsSentToSlot() const { return m_sentToSlot; }
    Orvane::Entity::Player::KeyHolder* Holder() const { return m_keyHolder.Get(); }

    // Fields: "m_collider" (required), "m_keyHolder" (optional: the miner's holder is taken when
    // left out), "m_interpolationSpeed" (1).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Collect_Internal() override;
    void OnFirstFrame() override { m_collected = false; }
    void OnFrame() override;

private:
    bool m_collected = false;
    bool m_sentToSlot = false;
    engine::Ref<Orvane::Entity::Player::KeyHolder> m_keyHolder;
    engine::Ref<Orvane::Construction::ConstructionSlot> m_slot;
    float m_interpolationSpeed = 1.0f;
};

}  // namespace Orvane::Collectable
