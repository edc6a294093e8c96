/*
 * Plays the smoke and bullets of a spray shot and watches for their end. CheckTemplate vets a
 * template, SetValuesAndPlayVFX turns the copy, times the bullets to the range and starts both
 * systems, and OnFrame polls them until it can return the copy to its pool.
 */
#include "src/defences/SprayAoEVFX.h"

#include "src/core/PoolComponent.h"
#include "src/defences/TowerGeometry.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>

namespace Orvane::Pool {

void SprayAoEVFX::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_smokeParticleSystem", m_smokeParticleSystem);
    f.ReadRequired("m_bulletParticleSystem", m_bulletParticleSystem);
    f.ReadRequired("m_poolComponent", m_poolComponent);
}

void SprayAoEVFX::CheckTemplate(const engine::FieldReader& f, std::string_view name, const engine::ObjectTemplate& prefab) {
    const SprayAoEVFX* vfx = prefab.GetPrototypeComponent<SprayAoEVFX>();
    // Fail must not return here, since the next line reads through vfx.
    if (!vfx) f.Fail(name, fmt::format("the template '{}' has no SprayAoEVFX on its root object", prefab.Path()));
    const engine::ParticleSystem* bullets = vfx->m_bulletParticleSystem.Get();
    if (!bullets || !vfx->m_smokeParticleSystem)
        f.Fail(name, fmt::format("the template '{}' needs m_smokeParticleSystem and m_bulletParticleSystem", prefab.Path()));
    if (!(bullets->StartSpeed.min > 0.0f) || !(bullets->StartSpeed.max > 0.0f))
        f.Fail(name, fmt::format("{}.json: m_bulletParticleSystem startSpeed must be above 0 (the bullets' lifetime is "
                                 "the range over that speed)",
                                 prefab.Path()));
}

void SprayAoEVFX::SetValuesAndPlayVFX(engine::Vector2 direction, float range) {
    GetTransform().SetRotation(Orvane::Construction::Tower::SignedAngle({1.0f, 0.0f}, direction));
    if (engine::ParticleSystem* bullets = m_bulletParticleSystem.Get()) {
        // With start speeds of 8 to 12 the mean is 10, so a range of 5 gives each bullet 0.5 s: at
        // constant speed the slowest flies 4 units and the fastest 6. A mean of 0 or less leaves
        // the lifetime as it was.
        const float speed = (bullets->StartSpeed.min + bullets->StartSpeed.max) * 0.5f;
        if (speed > 0.0f) bullets->StartLifetime = engine::MinMaxFloat(range / speed);
        bullets->Play();
    }
    if (m_smokeParticleSystem) m_smokeParticleSystem->Play();
    SetEnabled(true);
}

void SprayAoEVFX::OnFrame() {
    // A system that is missing counts as finished, so it can't hold the copy back.
    const bool smoke = m_smokeParticleSystem && m_smokeParticleSystem->IsPlaying();
    const bool bullets = m_bulletParticleSystem && m_bulletParticleSystem->IsPlaying();
    if (smoke || bullets) return;
    if (m_poolComponent) m_poolComponent->Deactivate();
}

}  // namespace Orvane::Pool
