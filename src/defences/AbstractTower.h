#pragma once
// The base of the three tower kinds: the tower's data, its own upgrade manager, the stats computed
// from the data, the bought tower damage and the tower upgrades, the elemental payload of its hits,
// the firing loop and its target choice, the bump of the body sprite at each shot and the skin
// chosen by the count of applied upgrades. What a shot does is the kind's Aim.
//
// The fire timer runs on scaled time and is tested before it is decreased, so a tower shoots in the
// first frame that begins with the timer run out. While the game is paused nothing fires, even a
// tower whose FireRate is 0 (it would otherwise shoot every paused frame).

#include "src/defences/TowerSO.h"
#include "src/progression/TowerUpgradeManager.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine
namespace Orvane::Entity {
class Monster;
}

namespace Orvane::Construction::Tower {

class AbstractTower : public engine::Component {
public:
    // The tower's own upgrade lists and cards; null when its object has none.
    Orvane::Upgrade::TowerUpgradeManager* UpgradeManager() const {
        return GetComponent<Orvane::Upgrade::TowerUpgradeManager>();
    }

    // Seconds between two shots for a base FireRate and the fire-rate stat: the stat counts the
    // boosts as a share of the base rate, so the interval is shortened by that share,
    // FireRate / (1 + (c + r) / 100); exactly FireRate without a boost, and 0 for a FireRate of 0.
    static float ShotInterval(float baseFireRate, float fireRateStat);
    // The skin shown for `applied` upgrades: one less than the count of leading thresholds at most
    // `applied` (counting stops at `skinCount`), 0 when none is.
    static int SkinIndexFor(int applied, std::span<const int32_t> thresholds, int skinCount);

    float ShotTimer() const { return m_shootTimer; }
    float ShotIntervalNow() const;
    int SkinIndex() const { return m_skinIndex; }

    // Fields: "m_towerData" (a TowerSO, required), "m_shootingOrigin" (an object, required),
    // "m_towerSprite" (a sprite renderer, required), "m_skinLevelSO" (a TowerSkinLevelSO,
    // required), "m_skins" (sprites, at least one), "m_animMaxSize" (1.2), "m_animDuration" (0.3).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    const TowerSO& TowerData() const { return *m_towerData; }
    engine::LayerMask MonsterLayer() const { return m_monsterLayer; }
    engine::SceneObject& ShootingOrigin() const;
    float FireRate() const { return m_fireRate; }
    float Damage() const { return m_damage; }
    float Range() const { return m_range; }
    const std::shared_ptr<Elements::ElementalEffectsList>& ElementalEffectsList() const { return m_elementalEffectsModel; }

    // Runs before the tower's first frame.
    virtual void Setup();
    // The shot: `colliders` is the whole range query, the target's own collider included.
    virtual void Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) = 0;

    // One hit with the tower's damage, knockback along `direction` and a fresh elemental payload.
    void Hit(Orvane::Entity::Monster& monster, engine::Vector2 direction);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ComputeFireRate();
    void ComputeRange();
    void ComputeDamage();
    void UpdateSkin(int applied);
    engine::Routine Bump(float duration, float amplitude);

    std::shared_ptr<const TowerSO> m_towerData;
    engine::Ref<engine::SceneObject> m_shootingOrigin;
    float m_animMaxSize = 1.2f;
    float m_animDuration = 0.3f;
    engine::Ref<engine::SpriteRenderer> m_towerSprite;
    std::shared_ptr<const TowerSkinLevelSO> m_skinLevelSO;
    std::vector<std::shared_ptr<const engine::Sprite>> m_skins;

    float m_fireRate = 0.0f;
    float m_damage = 0.0f;
    float m_range = 0.0f;
    std::shared_ptr<Elements::ElementalEffectsList> m_elementalEffectsModel;
    float m_shootTimer = 0.0f;
    engine::LayerMask m_monsterLayer = 0;
    engine::Vector3 m_elevatorLocation{};
    engine::Vector3 m_spriteInitialScale{1.0f, 1.0f, 1.0f};
    float m_metaDamageMultiplier = 0.0f;
    int m_skinIndex = -1;

    std::vector<engine::Collider2D*> m_colliders;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace Orvane::Construction::Tower
