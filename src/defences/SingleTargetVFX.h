#pragma once
// The projectile shown for a single-target tower shot, pooled: it flies straight to where the
// target was at the shot, never following it, and returns to its pool there.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Construction::Tower {

class SingleTargetVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}

    // Turns towards `target` (from +x) and flies there.
    void Shoot(engine::Vector3 target);

    // Fields: "m_speed" (10, world units per second, above 0), "m_poolComponent" (optional: on its
    // own object when left out).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    engine::Vector3 m_target{};
    float m_speed = 10.0f;
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
};

}  // namespace Orvane::Construction::Tower
