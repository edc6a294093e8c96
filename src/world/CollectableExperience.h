#pragma once
// An experience orb, pooled; the pool manager sets its gain on every spawn. Touched by the magnet,
// it closes in on the miner at m_speed along its bearing from the miner, whichever way the miner
// walks, and gives its experience on arrival. Its picture is a child of the orb.

#include "src/core/IPoolElement.h"
#include "src/world/Collectable.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Collectable {

class CollectableExperience : public Collectable, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override;
    void PoolElementEnd() override {}

    void SetExperienceGain(int experience) { m_experienceGain = experience; }
    int ExperienceGain() const { return m_experienceGain; }
    float DistanceToPlayer() const { return m_distanceToPlayer; }

    // Fields: "m_collider", "m_poolComponent", "m_sprite" (required), "m_speed" (6).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Collect_Internal() override;
    void OnFrame() override;

private:
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<engine::SpriteRenderer> m_sprite;
    float m_speed = 6.0f;
    int m_experienceGain = 0;
    float m_distanceToPlayer = 0.0f;
};

}  // namespace Orvane::Collectable
