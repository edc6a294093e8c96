#pragma once
// A pooled particle effect: it plays when taken and returns itself once its particles are done.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Orvane::Pool {

class PoolComponent;

class PooledVFX : public engine::Component, public IPoolElement {
public:
    // "m_particleSystem" and "m_poolComponent", both required.
    void LoadFields(const engine::FieldReader& fields) override;

    void PoolElementStart() override;
    void PoolElementEnd() override;

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<PoolComponent> m_poolComponent;
};

}  // namespace Orvane::Pool
