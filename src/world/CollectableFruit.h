#pragma once
// A fruit lying in the level, pooled. Touched by the magnet while the miner is hurt, it heals a
// share of the miner's maximum life and is eaten; at full life it stays and is offered again.

#include "src/core/IPoolElement.h"
#include "src/world/Collectable.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Collectable {

class CollectableFruit : public Collectable, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override;
    void PoolElementEnd() override {}

    // Fields: "m_collider", "m_poolComponent", "m_sprite" (required), "m_collectSound",
    // "m_healPercentage" (20).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Collect_Internal() override;

private:
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<engine::SpriteRenderer> m_sprite;
    std::string m_collectSound;
    float m_healPercentage = 20.0f;
};

}  // namespace Orvane::Collectable
