/*
 * Decides at the moment of each call where feedback goes: to the static hook for that effect when
 * it holds a function, otherwise to the current level's pools. The four effects that need only a
 * position share one template, while damage numbers repeat the choice by hand because they pass
 * more arguments. Hooks are static, so one that is set outlives a level change and stays in force
 * until replaced or cleared.
 */
#include "src/actors/ActorEffects.h"

#include "src/core/GameSceneManager.h"
#include "src/core/ScenePoolManager.h"

namespace Orvane::Entity {

namespace {

// Looked up afresh on each call, so no pool pointer is carried over from one level to the next.
Pool::ScenePoolManager* Pools() {
    GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->PoolManager() : nullptr;
}

// The hook takes the effect when one is set; else the running level's pools play it at the
// position's x and y, and without a level nothing shows.
template <engine::SceneObject* (Pool::ScenePoolManager::*Play)(engine::Vector2)>
void HookOrPools(const ActorEffects::EffectHook& hook, engine::Vector3 position) {
    if (hook) {
        hook(position);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        (pools->*Play)(position.XY());
    }
}

}  // namespace

void ActorEffects::SpawnDamages(engine::Vector2 position, float damage, std::optional<Upgrade::UpgradeElement> element) {
    if (s_damages) {
        s_damages(position, damage, element);
    } else if (Pool::ScenePoolManager* pools = Pools()) {
        pools->SpawnDamages(position, damage, element);
    }
}

void ActorEffects::PlayHitPlayerVFX(engine::Vector3 position) {
    HookOrPools<&Pool::ScenePoolManager::PlayHitPlayerVFX>(s_hitPlayer, position);
}

void ActorEffects::PlayFireVFX(engine::Vector3 position) {
    HookOrPools<&Pool::ScenePoolManager::PlayFireVFX>(s_fire, position);
}

void ActorEffects::PlayElectricityVFX(engine::Vector3 position) {
    HookOrPools<&Pool::ScenePoolManager::PlayElectricityVFX>(s_electricity, position);
}

void ActorEffects::PlayHealVFX(engine::Vector3 position) {
    HookOrPools<&Pool::ScenePoolManager::PlayHealVFX>(s_heal, position);
}

// An emptied std::function tests false, which is what sends the next call to the pools.
void ActorEffects::ClearHooks() {
    s_damages = nullptr;
    s_hitPlayer = nullptr;
    s_fire = nullptr;
    s_electricity = nullptr;
    s_heal = nullptr;
}

}  // namespace Orvane::Entity
