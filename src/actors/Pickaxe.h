#pragma once
// One pickaxe of the miner's ring. Every frame it hits the monsters that have just come into its
// box (once per entry, with knockback away from the miner and a fresh copy of the pickaxes'
// elements) and then the wall cells that its rotated box has just reached (once per entry, through
// the environment generator; bedrock takes hits of 0). Its damage is the current pickaxe-strength
// level, or its base data without one, plus the shop's meta values; its sprites follow the strength
// levels and its effect objects the pickaxe element levels.
//
// Block damage is a byte whose sums saturate at 255 (BlockDamage) instead of wrapping, so a bonus
// never turns a strong pickaxe into a weak one.

#include "src/actors/PickaxeStatsSO.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Orvane::Environment {
class EnvironmentLayer;
}
namespace Orvane::Upgrade {
class PlayerUpgradeManager;
class UpgradeList;
}

namespace Orvane::Entity::Player::Pickaxe {

class Pickaxe : public engine::Component {
public:
    using DamageBlockFn = std::function<void(engine::Vector2Int, uint8_t)>;

    float DamageToEnemy() const { return m_damageToEnemy; }
    uint8_t DamageToBlock() const { return m_damageToBlock; }
    int MetaDamageToEnemy() const { return m_metaDamageToEnemy; }
    uint8_t MetaDamageToBlock() const { return m_metaDamageToBlock; }
    const PickaxeStatsSO* BaseStats() const { return m_baseStats.get(); }
    // The element model; null or empty while no element is taken for the pickaxes.
    const std::shared_ptr<Elements::ElementalEffectsList>& ElementalEffectsModel() const {
        return m_elementalEffectsModel;
    }

    // Set-up steps, public for the tools and tests that run a pickaxe outside a level.
    // The shop values: PickaxeDamage truncated toward zero (held in the int range first, NaN as 0),
    // PickaxeDamageBlocks truncated and held in [0, 255].
    void SetMetaDamages(float pickaxeDamage, float pickaxeDamageBlocks);
    // From the list's current level when it has one, else from the base data (sprites untouched).
    void SetDamagesOnCreation(const Upgrade::UpgradeList* strengthList);
    // A strength level replaces the base stats (it does not add to them); the meta values are
    // added on top, and the pickaxe and sword sprites become the level's skins.
    void UpdateDamageFromUpgrade(const Upgrade::UpgradePickaxeStrength& record);
    // The base trail shows while fire is not taken; each element object while its element is.
    void UpdateVFX(bool fire, bool ice, bool electricity, bool rock);

    // The frame step's two halves.
    void DamageEnemies();
    void DamageBlocks();

    // The cells whose unit square meets the box of these four corners, x in the outer loop and y
    // in the inner one, both ascending.
    static std::vector<engine::Vector2Int> BlocksInRectangle(std::span<const engine::Vector2> corners);
    // The same into `cells`, which is cleared first and keeps its capacity.
    static void BlocksInRectangle(std::span<const engine::Vector2> corners, std::vector<engine::Vector2Int>& cells);
    // One frame of block hits over `wallLayer`: each non-empty cell under the box that was not in
    // `lastBlocksDamaged` gets `damageBlock(cell, damage)` (0 for bedrock); `lastBlocksDamaged`
    // becomes the non-empty cells under the box. Cells outside the layer are skipped.
    static void DamageBlocks(std::span<const engine::Vector2> corners, const Environment::EnvironmentLayer& wallLayer,
                             uint8_t damage, std::vector<engine::Vector2Int>& lastBlocksDamaged,
                             const DamageBlockFn& damageBlock);

    // Fields: "m_boxCollider" (BoxCollider2D), "m_pickaxeRenderer" and "m_swordRenderer"
    // (SpriteRenderer), "m_baseStats" (a PickaxeStatsSO record), all required; "m_baseTrail",
    // "m_fireVFX", "m_iceVFX", "m_electricityVFX", "m_rockVFX" (objects, optional).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Meta values, damage, the strength and element subscriptions, the element model, the effects;
    // outside a level (no level root) only the base data applies.
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The element model and effects from these upgrades; none: no element.
    void RefreshElements(const Upgrade::PlayerUpgradeManager* upgrades);

    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    engine::Ref<engine::SpriteRenderer> m_pickaxeRenderer;
    engine::Ref<engine::SpriteRenderer> m_swordRenderer;
    std::shared_ptr<const PickaxeStatsSO> m_baseStats;
    engine::Ref<engine::SceneObject> m_baseTrail;
    engine::Ref<engine::SceneObject> m_fireVFX;
    engine::Ref<engine::SceneObject> m_iceVFX;
    engine::Ref<engine::SceneObject> m_electricityVFX;
    engine::Ref<engine::SceneObject> m_rockVFX;

    float m_damageToEnemy = 0.0f;
    uint8_t m_damageToBlock = 0;
    int m_metaDamageToEnemy = 0;
    uint8_t m_metaDamageToBlock = 0;
    // Refs, not raw pointers: a collider that died since the last frame must not match a new one
    // that took its address.
    std::vector<engine::Ref<engine::Collider2D>> m_alreadyDamaged;
    std::vector<engine::Vector2Int> m_lastBlocksDamaged;
    // Reused every frame by the block step so that it allocates nothing once grown.
    std::vector<engine::Vector2Int> m_cellsScratch;
    std::vector<engine::Vector2Int> m_rememberedScratch;
    std::shared_ptr<Elements::ElementalEffectsList> m_elementalEffectsModel;
    bool m_damageBlocks = true;

    std::vector<engine::Collider2D*> m_overlaps;
    engine::Subscription m_strengthUpgraded;
    std::array<engine::Subscription, 4> m_elementUpgraded;
};

}  // namespace Orvane::Entity::Player::Pickaxe
