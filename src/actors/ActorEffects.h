#pragma once
// Where the actors send their pooled feedback: the damage numbers and the hit, fire, zap and heal
// effects. Each call goes to the running level's pools (GameSceneManager::Instance()->PoolManager())
// and does nothing without a level, so life and damage run the same with or without feedback. A
// hook, when set, takes the call instead of the pools: tests and tools watch what an actor showed.

#include "src/progression/UpgradeEnums.h"

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace Orvane::Entity {

class ActorEffects {
public:
    using DamageHook = std::function<void(engine::Vector2 position, float damage,
                                          std::optional<Upgrade::UpgradeElement> element)>;
    using EffectHook = std::function<void(engine::Vector3 position)>;

    // A damage number of `damage` at `position`; the element picks its colour (none: plain).
    static void SpawnDamages(engine::Vector2 position, float damage, std::optional<Upgrade::UpgradeElement> element);
    static void PlayHitPlayerVFX(engine::Vector3 position);
    static void PlayFireVFX(engine::Vector3 position);
    static void PlayElectricityVFX(engine::Vector3 position);
    static void PlayHealVFX(engine::Vector3 position);

    static void SetDamageHook(DamageHook hook) { s_damages = std::move(hook); }
    static void SetHitPlayerHook(EffectHook hook) { s_hitPlayer = std::move(hook); }
    static void SetFireHook(EffectHook hook) { s_fire = std::move(hook); }
    static void SetElectricityHook(EffectHook hook) { s_electricity = std::move(hook); }
    static void SetHealHook(EffectHook hook) { s_heal = std::move(hook); }
    // Back to the level's pools.
    static void ClearHooks();

private:
    static inline DamageHook s_damages;
    static inline EffectHook s_hitPlayer;
    static inline EffectHook s_fire;
    static inline EffectHook s_electricity;
    static inline EffectHook s_heal;
};

}  // namespace Orvane::Entity
