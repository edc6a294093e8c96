/*
 * Holds what the kinds of collectable share: switching the collider, finding the miner and
 * spreading pictures in depth.
 */
#include "src/world/Collectable.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <numbers>

namespace Orvane::Collectable {

void Collectable::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_collider", m_collider); }

void Collectable::EnableCollider() {
    if (m_collider) m_collider->SetEnabled(true);
}

void Collectable::DisableCollider() {
    if (m_collider) m_collider->SetEnabled(false);
}

// Looked up on each call, so callers must test for null every time.
Entity::Player::PlayerCharacter* Collectable::Miner() {
    GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->Player() : nullptr;
}

void Collectable::SetRandomDepth(engine::Component* picture) {
    // The whole local position is replaced, so an x or y offset the picture had from its parent is
    // lost.
    if (picture)
        picture->GetTransform().SetLocalPosition({0.0f, 0.0f, engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>)});
}

}  // namespace Orvane::Collectable
