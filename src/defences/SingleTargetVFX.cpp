/*
 * Flies a projectile to a fixed point, then hands it back to its pool, or just deactivates its
 * object when no pool component is found. Shoot takes the heading from the current position, so
 * the object must already stand at its start.
 */
#include "src/defences/SingleTargetVFX.h"

#include "src/core/PoolComponent.h"
#include "src/defences/TowerGeometry.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Orvane::Construction::Tower {

void SingleTargetVFX::LoadFields(const engine::FieldReader& f) {
    f.Read("m_speed", m_speed);
    if (!(m_speed > 0.0f)) f.Fail("m_speed", "the projectile's speed must be above 0");
    f.Read("m_poolComponent", m_poolComponent);
}

void SingleTargetVFX::Shoot(engine::Vector3 target) {
    m_target = target;
    const engine::Vector3 here = GetTransform().Position();
    GetTransform().SetRotation(SignedAngle({1.0f, 0.0f}, {target.x - here.x, target.y - here.y}));
}

void SingleTargetVFX::OnFrame() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 here = transform.Position();
    const engine::Vector2 v{m_target.x - here.x, m_target.y - here.y};
    const float step = m_speed * engine::Time::DeltaTime();
    // Arrival is tested against this frame's step, so the projectile can't overshoot: at speed 10
    // and a 0.02 s frame the step is 0.2, and 0.15 left ends the flight. A zero distance also ends
    // here, before Normalized.
    if (v.Magnitude() <= step) {
        Orvane::Pool::PoolComponent* pool = m_poolComponent ? m_poolComponent.Get() : GetComponent<Orvane::Pool::PoolComponent>();
        if (pool) pool->Deactivate();
        else GetObject().SetActive(false);
        return;
    }
    const engine::Vector2 move = v.Normalized() * step;
    transform.SetPosition({here.x + move.x, here.y + move.y, here.z});
}

}  // namespace Orvane::Construction::Tower
