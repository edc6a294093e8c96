/*
 * Turns a request for a drop or an effect into a pooled copy at a 2D position. LoadFields reads
 * the templates and checks their components; the spawn operations then each choose one template
 * and go through Spawn, which logs an unset one or takes an element from the pool that GetPool
 * finds or builds. Experience orbs and damage numbers also get their values written after the copy
 * is returned. The operations depend on LoadFields having run, since until then the templates are
 * null and nothing spawns.
 */
#include "src/core/ScenePoolManager.h"

#include "src/core/PoolComponent.h"
#include "src/defences/SprayAoEVFX.h"
#include "src/ui/DamageText.h"
#include "src/world/CollectableExperience.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Orvane::Pool {

namespace {

// A pooled template field: absent or null leaves the operation unset (it then logs and spawns
// nothing); a template that could never return to its pool stops the load.
template <typename... Required>
void ReadPooled(const engine::FieldReader& f, std::string_view name, ScenePoolManager::Template& out) {
    // The null test also guards the dereferences below: a field can be read successfully and still
    // hold no template.
    if (!f.Read(name, out) || !out) return;
    if (!out->GetPrototypeComponent<PoolComponent>())
        f.Fail(name, fmt::format("the template '{}' has no PoolComponent on its root object", out->Path()));
    (
        [&] {
            // The fold runs this lambda once per Required type, from left to right. With no types
            // given, as for m_rockBlock, it expands to nothing and only the PoolComponent check
            // applies; for m_damagePrefab it also looks for DamageText.
            if (!out->GetPrototypeComponent<Required>())
                f.Fail(name, fmt::format("the template '{}' has no {} on its root object", out->Path(),
                                         engine::ComponentRegistry::NameOf(typeid(Required))));
        }(),
        ...);
}

}  // namespace

void ScenePoolManager::LoadFields(const engine::FieldReader& f) {
    // The string given here is also the one each spawn operation passes to Spawn for its error
    // line. Keep the two the same when renaming a field, or the log will point to a key that the
    // data does not have.
    ReadPooled(f, "m_rockBlock", m_rockBlock);
    ReadPooled<Collectable::CollectableExperience>(f, "m_experiencePrefab", m_experiencePrefab);
    ReadPooled<Collectable::CollectableExperience>(f, "m_goldExperiencePrefab", m_goldExperiencePrefab);
    ReadPooled<GameUI::DamageText::DamageText>(f, "m_damagePrefab", m_damagePrefab);
    ReadPooled(f, "m_watermelonPrefab", m_watermelonPrefab);
    ReadPooled(f, "m_rockEffectPrefab", m_rockEffectPrefab);
    f.Read("m_damageSpawnNoiseAmplitude", m_damageSpawnNoiseAmplitude);

    ReadPooled(f, "m_explodeDirtVFX", m_explodeDirtVFX);
    ReadPooled(f, "m_explodeStoneVFX", m_explodeStoneVFX);
    ReadPooled(f, "m_explodeCoalVFX", m_explodeCoalVFX);
    ReadPooled(f, "m_explodeDiamondVFX", m_explodeDiamondVFX);
    ReadPooled(f, "m_explodeGoldVFX", m_explodeGoldVFX);
    ReadPooled(f, "m_explodeRedstoneVFX", m_explodeRedstoneVFX);

    ReadPooled(f, "m_hitPlayerVFX", m_hitPlayerVFX);
    ReadPooled(f, "m_hitMonsterVFX", m_hitMonsterVFX);
    ReadPooled(f, "m_healVFX", m_healVFX);
    ReadPooled(f, "m_electricityVFX", m_electricityVFX);
    ReadPooled(f, "m_zapVFX", m_zapVFX);
    ReadPooled(f, "m_fireVFX", m_fireVFX);
    ReadPooled(f, "m_iceVFX", m_iceVFX);

    ReadPooled(f, "m_singleTargetVFX", m_singleTargetVFX);
    ReadPooled<SprayAoEVFX>(f, "m_sprayVFX", m_sprayVFX);
    // The check takes the template by reference, so it runs only when one is set, and after
    // ReadPooled has confirmed the SprayAoEVFX component.
    if (m_sprayVFX) SprayAoEVFX::CheckTemplate(f, "m_sprayVFX", *m_sprayVFX);
    ReadPooled(f, "m_aoeVFX", m_aoeVFX);

    ReadPooled(f, "m_collectDiamondVFX", m_collectDiamondVFX);
}

// Pools are keyed by the template's address, so two fields that hold the same template object
// share one pool. The prefab must not be null: Spawn filters that case out, but a direct caller
// has to do so itself.
PoolSystem& ScenePoolManager::GetPool(const Template& prefab) {
    // operator[] inserts an empty pointer for a new key, and the reference lets the block below
    // fill that same slot without a second lookup. The pool sits behind a unique_ptr, so
    // references returned earlier stay valid as the map grows.
    std::unique_ptr<PoolSystem>& pool = m_poolDictionary[prefab.get()];
    if (!pool) {
        pool = std::make_unique<PoolSystem>(prefab);
        // The owner is set before the pool is returned, so it is in place by the first GetElement.
        pool->SetOwner(&GetObject());
    }
    return *pool;
}

// The common path of the spawn operations. The field argument serves only the error line.
engine::SceneObject* ScenePoolManager::Spawn(const Template& prefab, engine::Vector2 position, std::string_view field) {
    // Tested before GetPool, so an unset template never becomes a null key in the dictionary and
    // does not raise PoolCount.
    if (!prefab) {
        engine::Log::Error("ScenePoolManager on '{}': {} is not set", GetObject().Name(), field);
        return nullptr;
    }
    // The result is passed on as it comes, so callers must allow for null here too.
    return GetPool(prefab).GetElement(engine::Vector3{position.x, position.y, 0.0f});
}

engine::SceneObject* ScenePoolManager::SpawnRockBlock(engine::Vector2 position) {
    return Spawn(m_rockBlock, position, "m_rockBlock");
}

// The gold flag chooses only the template; the amount comes from the experience argument for both
// kinds of orb.
engine::SceneObject* ScenePoolManager::SpawnExperience(engine::Vector2 position, int experience, bool gold) {
    engine::SceneObject* orb = gold ? Spawn(m_goldExperiencePrefab, position, "m_goldExperiencePrefab")
                                    : Spawn(m_experiencePrefab, position, "m_experiencePrefab");
    // Written on every spawn rather than once per object, because a pooled orb is reused and must
    // carry the amount of this call.
    if (orb)
        if (auto* collectable = orb->GetComponent<Collectable::CollectableExperience>())
            collectable->SetExperienceGain(experience);
    return orb;
}

// Fruit has a single template, the watermelon, so there is no choice to make here.
engine::SceneObject* ScenePoolManager::SpawnFruit(engine::Vector2 position) {
    return Spawn(m_watermelonPrefab, position, "m_watermelonPrefab");
}

engine::SceneObject* ScenePoolManager::SpawnRockEffect(engine::Vector2 position) {
    return Spawn(m_rockEffectPrefab, position, "m_rockEffectPrefab");
}

engine::SceneObject* ScenePoolManager::PlayDestroyedBlockVFX(engine::Vector2 position, Environment::WallType wallType) {
    using Environment::WallType;
    switch (wallType) {
        case WallType::Dirt: return Spawn(m_explodeDirtVFX, position, "m_explodeDirtVFX");
        case WallType::Coal: return Spawn(m_explodeCoalVFX, position, "m_explodeCoalVFX");
        case WallType::Diamond: return Spawn(m_explodeDiamondVFX, position, "m_explodeDiamondVFX");
        case WallType::Stone: return Spawn(m_explodeStoneVFX, position, "m_explodeStoneVFX");
        case WallType::Gold: return Spawn(m_explodeGoldVFX, position, "m_explodeGoldVFX");
        case WallType::Redstone: return Spawn(m_explodeRedstoneVFX, position, "m_explodeRedstoneVFX");
        // These two types end in nullptr without a log line, whereas an unset template for one of
        // the types above also gives nullptr but logs its field name.
        case WallType::None:
        case WallType::Bedrock: break;
    }
    return nullptr;
}

engine::SceneObject* ScenePoolManager::PlayHitPlayerVFX(engine::Vector2 position) {
    return Spawn(m_hitPlayerVFX, position, "m_hitPlayerVFX");
}

engine::SceneObject* ScenePoolManager::PlayHitMonsterVFX(engine::Vector2 position) {
    return Spawn(m_hitMonsterVFX, position, "m_hitMonsterVFX");
}

engine::SceneObject* ScenePoolManager::PlayHealVFX(engine::Vector2 position) {
    return Spawn(m_healVFX, position, "m_healVFX");
}

engine::SceneObject* ScenePoolManager::PlayCollectDiamondVFX(engine::Vector2 position) {
    return Spawn(m_collectDiamondVFX, position, "m_collectDiamondVFX");
}

engine::SceneObject* ScenePoolManager::PlayElectricityVFX(engine::Vector2 position) {
    return Spawn(m_electricityVFX, position, "m_electricityVFX");
}

engine::SceneObject* ScenePoolManager::PlayZapVFX(engine::Vector2 position) {
    return Spawn(m_zapVFX, position, "m_zapVFX");
}

engine::SceneObject* ScenePoolManager::PlayIceVFX(engine::Vector2 position) {
    return Spawn(m_iceVFX, position, "m_iceVFX");
}

engine::SceneObject* ScenePoolManager::PlayFireVFX(engine::Vector2 position) {
    return Spawn(m_fireVFX, position, "m_fireVFX");
}

engine::SceneObject* ScenePoolManager::PlaySingleTargetVFX(engine::Vector2 position) {
    return Spawn(m_singleTargetVFX, position, "m_singleTargetVFX");
}

engine::SceneObject* ScenePoolManager::PlayAOETargetVFX(engine::Vector2 position) {
    return Spawn(m_aoeVFX, position, "m_aoeVFX");
}

// The copy is returned as the pool placed it; unlike the orbs and damage numbers, it gets no
// values here.
engine::SceneObject* ScenePoolManager::PlaySprayTargetVFX(engine::Vector2 position) {
    return Spawn(m_sprayVFX, position, "m_sprayVFX");
}

engine::SceneObject* ScenePoolManager::SpawnDamages(engine::Vector2 position, float damage,
                                                    std::optional<Upgrade::UpgradeElement> element) {
    // Spreads numbers that come from the same spot. With the default amplitude 0.4, a random point
    // (0.5, -0.5) gives the offset (0.2, -0.2), so a hit at (3, 2) shows its number at about (3.2,
    // 1.8).
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * m_damageSpawnNoiseAmplitude;
    engine::SceneObject* number = Spawn(m_damagePrefab, position + offset, "m_damagePrefab");
    // An unset template gives null, and the hit then simply shows no number. The element is handed
    // on unchanged, including when it is empty.
    if (number)
        if (auto* text = number->GetComponent<GameUI::DamageText::DamageText>()) text->SetDamages(damage, element);
    return number;
}

}  // namespace Orvane::Pool
