#include "src/actors/ActorEffects.h"

#include "src/core/GameSceneManager.h"
#include "src/core/ScenePoolManager.h"

namespace Orvane::Entity {

namespace {

Pool::ScenePoolManager* Pools() {
    GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->PoolManager() : nullptr;
}

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace

void ActorEffects::SpawnDamages(engine::Vector2 position, float damage, std::optional<Upgrade::UpgradeElement> element) {
    if (s_damages) {
        s_damages(position, damage, element);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->SpawnDamages(position, damage, element);
    }
}

void ActorEffects::PlayHitPlayerVFX(engine::Vector3 position) {
    if (s_hitPlayer) {
        s_hitPlayer(position);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->PlayHitPlayerVFX(Flat(position));
    }
}

void ActorEffects::PlayFireVFX(engine::Vector3 position) {
    if (s_fire) {
        s_fire(position);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->PlayFireVFX(Flat(position));
    }
}

void ActorEffects::PlayElectricityVFX(engine::Vector3 position) {
    if (s_electricity) {
        s_electricity(position);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->PlayElectricityVFX(Flat(position));
    }
}

void ActorEffects::PlayHealVFX(engine::Vector3 position) {
    if (s_heal) {
        s_heal(position);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->PlayHealVFX(Flat(position));
    }
}

void ActorEffects::ClearHooks() {
    s_damages = nullptr;
    s_hitPlayer = nullptr;
    s_fire = nullptr;
    s_electricity = nullptr;
    s_heal = nullptr;
}

}  // namespace Orvane::Entity
