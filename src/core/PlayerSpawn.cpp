/*
 * Switches the marker's sprite off on creation; the sprite reference may be left unset.
 */
#include "src/core/PlayerSpawn.h"

#include "engine/assets/FieldReader.h"

void PlayerSpawn::LoadFields(const engine::FieldReader& f) { f.Read("m_sprite", m_sprite); }

void PlayerSpawn::OnCreated() {
    if (engine::SpriteRenderer* sprite = m_sprite.Get()) sprite->SetEnabled(false);
}
