#include "src/actors/DamageableMaterialInteraction.h"

#include "src/actors/EntityReferences.h"

#include "engine/assets/FieldReader.h"

#include <utility>

namespace Orvane {

void DamageableMaterialInteraction::LoadFields(const engine::FieldReader& f) {
    Entity::ReadEditorReference(f, "m_sprite", m_sprite);
    f.Read("m_hitDuration", m_hitDuration);
}

void DamageableMaterialInteraction::OnCreated() {
    // Takes the renderer's own copy now, before any flag is written.
    if (m_sprite) m_sprite->GetMaterial();
}

engine::Material* DamageableMaterialInteraction::Material() const {
    // Read through the renderer each time: it owns the copy and may replace it.
    return m_sprite ? &m_sprite->GetMaterial() : nullptr;
}

void DamageableMaterialInteraction::SetProperty(const char* property, float value) {
    if (engine::Material* material = Material()) material->SetFloat(property, value);
}

void DamageableMaterialInteraction::PlayHit() {
    if (m_currentFlash) StopRoutine(m_currentFlash);
    m_currentFlash = StartRoutine(PlayHitEffect(engine::Material::k_isHit));
}

void DamageableMaterialInteraction::StopHit() {
    if (!m_currentFlash) return;
    StopRoutine(std::exchange(m_currentFlash, engine::RoutineHandle{}));
    SetProperty(engine::Material::k_isHit, 0.0f);
}

void DamageableMaterialInteraction::PlayFire() { SetProperty(engine::Material::k_isBurnt, 1.0f); }

void DamageableMaterialInteraction::StopFire() { SetProperty(engine::Material::k_isBurnt, 0.0f); }

// The property names are the material's static constants, so no copy is kept per hit.
engine::Routine DamageableMaterialInteraction::PlayHitEffect(const char* property) {
    SetProperty(property, 1.0f);
    co_await engine::Seconds{m_hitDuration};
    SetProperty(property, 0.0f);
    m_currentFlash = {};
}

}  // namespace Orvane
