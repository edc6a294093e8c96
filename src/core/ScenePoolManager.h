#pragma once
// The level's pools of loot and effects: one pool per object template, created on first use, and
// a named spawn operation for each kind of drop and effect. It lives on the object made from the
// level root's m_collectableManagerPrefab; its copies are created in the level's own scene.
//
// Every template field is checked when the manager's template loads: it must carry a
// PoolComponent on its root (the experience orbs also a CollectableExperience, the damage number a
// DamageText), so shipped data never reaches the run-time error of PoolSystem.

#include "src/core/PoolSystem.h"
#include "src/progression/UpgradeEnums.h"
#include "src/world/WallType.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace Orvane::Pool {

class ScenePoolManager : public engine::Component {
public:
    using Template = std::shared_ptr<const engine::ObjectTemplate>;
    static constexpr float k_defaultDamageSpawnNoiseAmplitude = 0.4f;

    void LoadFields(const engine::FieldReader& fields) override;

    // Each returns the spawned copy, placed at the position with depth 0; nullptr when the
    // template is not set or nothing is spawned.
    engine::SceneObject* SpawnRockBlock(engine::Vector2 position);
    engine::SceneObject* SpawnExperience(engine::Vector2 position, int experience, bool gold);
    engine::SceneObject* SpawnFruit(engine::Vector2 position);
    engine::SceneObject* SpawnRockEffect(engine::Vector2 position);
    // Nothing for a wall type without a burst (None, Bedrock).
    engine::SceneObject* PlayDestroyedBlockVFX(engine::Vector2 position, Environment::WallType wallType);
    engine::SceneObject* PlayHitPlayerVFX(engine::Vector2 position);
    engine::SceneObject* PlayHitMonsterVFX(engine::Vector2 position);
    engine::SceneObject* PlayHealVFX(engine::Vector2 position);
    engine::SceneObject* PlayCollectDiamondVFX(engine::Vector2 position);
    engine::SceneObject* PlayElectricityVFX(engine::Vector2 position);
    engine::SceneObject* PlayZapVFX(engine::Vector2 position);
    engine::SceneObject* PlayIceVFX(engine::Vector2 position);
    engine::SceneObject* PlayFireVFX(engine::Vector2 position);
    engine::SceneObject* PlaySingleTargetVFX(engine::Vector2 position);
    engine::SceneObject* PlayAOETargetVFX(engine::Vector2 position);
    engine::SceneObject* PlaySprayTargetVFX(engine::Vector2 position);
    // At position + a random point of the unit disc × m_damageSpawnNoiseAmplitude.
    engine::SceneObject* SpawnDamages(engine::Vector2 position, float damage,
                                      std::optional<Upgrade::UpgradeElement> element);

    // The template's pool, made on first use; one pool per template, shared by the operations.
    PoolSystem& GetPool(const Template& prefab);
    size_t PoolCount() const { return m_poolDictionary.size(); }
    float DamageSpawnNoiseAmplitude() const { return m_damageSpawnNoiseAmplitude; }

private:
    engine::SceneObject* Spawn(const Template& prefab, engine::Vector2 position, std::string_view field);

    std::map<const engine::ObjectTemplate*, std::unique_ptr<PoolSystem>> m_poolDictionary;

    // Gameplay elements
    Template m_rockBlock;
    Template m_experiencePrefab;
    Template m_goldExperiencePrefab;
    Template m_damagePrefab;
    Template m_watermelonPrefab;
    Template m_rockEffectPrefab;
    float m_damageSpawnNoiseAmplitude = k_defaultDamageSpawnNoiseAmplitude;

    // VFX / Blocks
    Template m_explodeDirtVFX;
    Template m_explodeStoneVFX;
    Template m_explodeCoalVFX;
    Template m_explodeDiamondVFX;
    Template m_explodeGoldVFX;
    Template m_explodeRedstoneVFX;

    // VFX / Entities
    Template m_hitPlayerVFX;
    Template m_hitMonsterVFX;
    Template m_healVFX;
    Template m_electricityVFX;
    Template m_zapVFX;
    Template m_fireVFX;
    Template m_iceVFX;

    // VFX / Tower
    Template m_singleTargetVFX;
    Template m_sprayVFX;
    Template m_aoeVFX;

    // VFX
    Template m_collectDiamondVFX;
};

}  // namespace Orvane::Pool
