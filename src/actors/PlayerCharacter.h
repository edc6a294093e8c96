#pragma once
// The miner, created by the level root at the level's PlayerSpawn marker and reached elsewhere as
// GameSceneManager::Player(). It walks through its PlayerController, takes monster hits (a WARNING
// pulse each, and part of the hit sent back with the reflect upgrade), feeds its dirt stack into
// the construction slot it stands on with a shrinking delay, goes back to its spawn point when an
// invasion finds it outside the spawn area, and ends the run when its life reaches 0. Its maximum
// life is the data's life plus the shop's PlayerHP, raised by the two HP upgrade lists.
//
// Dead is permanent for the run: no movement, no feeding and no berserk countdown; hits still
// show and pulse but change nothing.

#include "src/actors/BerserkMode.h"
#include "src/actors/DirtStack.h"
#include "src/actors/Entity.h"
#include "src/core/PhaseManager.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <utility>

namespace Orvane::GameUI {
class UICount;
}

namespace Orvane::Entity::Player {

class PlayerCharacter : public Orvane::Entity::Entity {
public:
    Orvane::Entity::Player::DirtStack* DirtStack() const { return m_dirtStack.Get(); }
    Orvane::Entity::Berserk::BerserkMode* BerserkMode() const { return m_berserkMode.Get(); }

    bool IsDead() const { return m_playerDead; }
    float BaseLifeWithMeta() const { return m_baseLifeWithMeta; }
    float ReflectedDamagePercentage() const { return m_reflectedDamagePercentage; }
    engine::Vector2 SpawnPosition() const { return m_spawnPosition; }

    // Towers aim at monsters: the base behaviour, kept visible beside the override below.
    void TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower, engine::Vector2 knockbackStrength,
                    float knockbackDuration, ElementsPtr elementalList) override {
        Entity::TakeDamage(damage, tower, knockbackStrength, knockbackDuration, std::move(elementalList));
    }
    // A monster's hit: reflected first, then the WARNING pulse, then the base damage.
    void TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength, float knockbackDuration,
                    ElementsPtr elementalList) override;

    // Sends the miner back to its spawn point when an invasion starts outside the spawn area.
    void PlayerCharacter_PhaseChanged(Orvane::PhaseAlternation::Phase phase);

    // Fields: those of Entity, then "m_dirtStack" and "m_berserkMode" (required), "m_dirtCount"
    // (a UICount, optional), "m_berserkVFX" (an object, optional), "m_maxTimeBetweenConstruction"
    // (0.3), "m_timeBetweenConstructionMultiplier" (0.6, 0 to 1), "m_breakAfterUpgradeDuration"
    // (0.5), "m_berserkSound", "m_healSound", "m_teleportSound" (sound group names, optional).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void Entity_LifeReachedZero() override;
    void Entity_HealAction() override;

private:
    // `initialSet`: life becomes the maximum; otherwise it keeps its ratio.
    void RefreshMaxLife(bool initialSet);
    void CheckConstructionSlots();
    void PlayerCharacterPlayer_HP_Upgraded(const Orvane::Upgrade::AbstractUpgrade& upgrade);
    void PlayerCharacterPlayer_ReflectedDamages_Upgraded(const Orvane::Upgrade::AbstractUpgrade& upgrade);
    void PlayerCharacter_BerserkModeStarted(const Orvane::Entity::Berserk::BerserkModeSO& data);
    void PlayerCharacter_BerserkModeEnded();
    engine::Routine ResetPlayerPosition();

    engine::Ref<Orvane::Entity::Player::DirtStack> m_dirtStack;
    float m_maxTimeBetweenConstruction = 0.3f;
    float m_timeBetweenConstructionMultiplier = 0.6f;
    float m_breakAfterUpgradeDuration = 0.5f;
    engine::Ref<Orvane::GameUI::UICount> m_dirtCount;
    engine::Ref<Orvane::Entity::Berserk::BerserkMode> m_berserkMode;
    engine::Ref<engine::SceneObject> m_berserkVFX;
    std::string m_berserkSound;
    std::string m_healSound;
    std::string m_teleportSound;
    float m_baseLifeWithMeta = 0.0f;
    float m_reflectedDamagePercentage = 0.0f;
    float m_constructionTimer = 0.0f;
    float m_currentDelayBetweenConstructions = 0.5f;
    engine::Vector2 m_spawnPosition{};
    bool m_playerDead = false;

    engine::Subscription m_hpCommonUpgraded;
    engine::Subscription m_hpRareUpgraded;
    engine::Subscription m_dirtCountUpdate;
    engine::Subscription m_phaseChanged;
    engine::Subscription m_reflectUpgraded;
    engine::Subscription m_berserkStarted;
    engine::Subscription m_berserkEnded;
};

}  // namespace Orvane::Entity::Player
