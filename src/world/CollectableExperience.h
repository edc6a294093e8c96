#pragma once
// An experience orb, pooled; the pool manager sets its gain on every spawn. Its flight to the miner
// comes with the collectables.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"

namespace Orvane::Collectable {

class CollectableExperience : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}

    void SetExperienceGain(int experience) { m_experienceGain = experience; }
    int ExperienceGain() const { return m_experienceGain; }

private:
    int m_experienceGain = 0;
};

}  // namespace Orvane::Collectable
