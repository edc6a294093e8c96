#pragma once
// A loose dirt block lying in the level, pooled. Touched by the magnet, it arcs onto the top of the
// miner's dirt stack (following the miner as it moves) and lands after m_duration seconds.

#include "src/core/IPoolElement.h"
#include "src/world/Collectable.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Orvane::Entity::Player {
class DirtStack;
}

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Collectable {

class CollectableBlock : public Collectable, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override;
    void PoolElementEnd() override {}

    // Starts the flight to the stack and announces the block to it.
    void StartPickup();
    bool IsMovingToTarget() const { return m_movingToTarget; }
    Orvane::Entity::Player::DirtStack* TargetStack() const { return m_dirtStack.Get(); }

    // Fields: "m_collider", "m_poolComponent", "m_sprite" (required), "m_collectSound",
    // "m_duration" (1, above 0), "m_arcHeight" (2).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Collect_Internal() override;
    void OnFrame() override;

private:
    engine::Ref<Orvane::Entity::Player::DirtStack> m_dirtStack;
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<engine::SpriteRenderer> m_sprite;
    std::string m_collectSound;
    float m_duration = 1.0f;
    float m_arcHeight = 2.0f;
    engine::Vector2 m_startPoint{};
    float m_elapsed = 0.0f;
    bool m_movingToTarget = false;
};

}  // namespace Orvane::Collectable
