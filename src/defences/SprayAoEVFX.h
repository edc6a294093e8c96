#pragma once
// The smoke and bullets shown for a spray tower shot, pooled. The bullets live about as long as
// they need to fly the tower's range; the copy returns to its pool once neither system plays.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string_view>

namespace engine {
class FieldReader;
class ObjectTemplate;
class ParticleSystem;
}  // namespace engine
namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Pool {

class SprayAoEVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}

    // Turns towards `direction` (from +x), sets the bullets' lifetime to range over their mean
    // start speed, and plays the bullets, then the smoke.
    void SetValuesAndPlayVFX(engine::Vector2 direction, float range);

    // The bullets' lifetime divides by their start speed, so a spray template whose bullets start
    // at 0 or less is refused when `f`'s field `name` names it (the template's file, the field).
    static void CheckTemplate(const engine::FieldReader& f, std::string_view name, const engine::ObjectTemplate& prefab);

    // Fields: "m_smokeParticleSystem" and "m_bulletParticleSystem" (particle systems, required),
    // "m_poolComponent" (required).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> m_smokeParticleSystem;
    engine::Ref<engine::ParticleSystem> m_bulletParticleSystem;
    engine::Ref<PoolComponent> m_poolComponent;
};

}  // namespace Orvane::Pool
