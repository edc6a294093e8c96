#pragma once
// Base of everything the miner's magnet picks up. The magnet only finds a collectable while its
// collider is on, so a kind switches it off once it is flying or taken.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace Orvane::Entity::Player {
class PlayerCharacter;
}

namespace Orvane::Collectable {

class Collectable : public engine::Component {
public:
    // The magnet touched it; the kind decides whether it accepts now or is offered again later.
    void Collect() { Collect_Internal(); }

    engine::Collider2D* Collider() const { return m_collider.Get(); }

    // Field: "m_collider" (the collider the magnet finds, required).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    virtual void Collect_Internal() = 0;

    void EnableCollider();
    void DisableCollider();

    // The level's miner; null outside a level or before it is spawned.
    static Entity::Player::PlayerCharacter* Miner();
    // Sets the picture's local depth to a random value in [0, 2π) (pickups lying on the ground
    // are each drawn at their own depth).
    static void SetRandomDepth(engine::Component* picture);

private:
    engine::Ref<engine::Collider2D> m_collider;
};

}  // namespace Orvane::Collectable
