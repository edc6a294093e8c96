/*
 * Connects the elevator's life to its look and to the end of the game. OnCreated subscribes to the
 * life's events, and OnFirstFrame sets the maximum life from the data plus the bought bonus. From
 * then on each damage event plays the shake and the flash and picks the skin for the remaining
 * life, and reaching zero triggers game over. The explosion takes two separate calls:
 * TriggerExplosionAnim starts the animation and Notify_SetExplodedSprite puts the wreck in place.
 * An elevator without a life skips the damage side.
 */
#include "src/defences/Elevator.h"

#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/EntityReferences.h"
#include "src/core/GameSceneManager.h"
#include "src/progression/MetaUpgradeEnumList.h"
#include "src/progression/MetaUpgradeManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

#include <cmath>
#include <string>

namespace Orvane::Construction::Elevator {

void Elevator::ElevatorSkin::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("LowerBoundLifeRatio", LowerBoundLifeRatio);
    // Written as a negated range test so that NaN fails too.
    if (!(LowerBoundLifeRatio >= 0.0f && LowerBoundLifeRatio <= 1.0f)) f.Fail("LowerBoundLifeRatio", "must be within 0 to 1");
    if (!engine::ReadSpriteField(f, "Sprite", Sprite)) f.Fail("Sprite", "missing required field");
    if (!Sprite) f.Fail("Sprite", "a skin needs its sprite");
}

void Elevator::LoadFields(const engine::FieldReader& f) {
    f.Read("m_elevatorData", m_elevatorData);
    // Having data is what marks an elevator with a life, and it decides below which fields are
    // mandatory.
    const bool hasLife = m_elevatorData != nullptr;
    // Without data OnFirstFrame returns early, so a life would never get its maximum and the skins
    // would not be set at the start.
    if (!hasLife && (f.Has("m_damageable") || f.Has("m_elevatorSkins")))
        f.Fail("m_elevatorData", "an elevator with a life or skins needs its data");
    if (hasLife) {
        Entity::ReadEditorReference(f, "m_damageable", m_damageable);
        Entity::ReadEditorReference(f, "m_elevatorSprite", m_elevatorSprite);
        if (!engine::ReadSpriteField(f, "m_explodedSprite", m_explodedSprite) || !m_explodedSprite)
            f.Fail("m_explodedSprite", "an elevator with a life needs its wreck sprite");
    } else {
        f.Read("m_elevatorSprite", m_elevatorSprite);
        // The result is ignored here: a missing wreck sprite is allowed, and
        // Notify_SetExplodedSprite then leaves the sprite as it is.
        engine::ReadSpriteField(f, "m_explodedSprite", m_explodedSprite);
    }
    f.Read("m_damageableMaterialInteraction", m_damageableMaterialInteraction);
    f.Read("m_animator", m_animator);
    f.Read("m_elevatorSkins", m_elevatorSkins);
    // A bound above the one before it could never be reached by the lookup, which takes the first
    // bound below the ratio: such a table is a mistake in the file.
    for (size_t i = 1; i < m_elevatorSkins.size(); ++i)
        if (m_elevatorSkins[i].LowerBoundLifeRatio > m_elevatorSkins[i - 1].LowerBoundLifeRatio)
            f.Fail("m_elevatorSkins", "skin " + std::to_string(i) + " has a bound above the skin before it (bounds must fall)");
}

Orvane::Entity::Damageable* Elevator::Damageable() const { return m_damageable.Get(); }

void Elevator::OnCreated() {
    if (auto* life = m_damageable.Get()) {
        // Both handlers capture this, so OnDestroyed releases them to keep the life from calling
        // into a destroyed elevator.
        m_lifeReachedZero = life->LifeReachedZero.Subscribe([this] { OnLifeReachedZero(); });
        m_damageTaken = life->DamageTaken.Subscribe([this] { OnDamageTaken(); });
    }
}

void Elevator::OnDestroyed() {
    m_lifeReachedZero.Reset();
    m_damageTaken.Reset();
}

void Elevator::OnFirstFrame() {
    auto* life = m_damageable.Get();
    if (!life || !m_elevatorData) return;
    const float bought = MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::ElevatorHP);
    float maxLife = m_elevatorData->Life + bought;
    // A negative bought value must not leave the elevator dead before its first hit.
    if (!(std::isfinite(maxLife) && maxLife > 0.0f)) {
        // With a base of 20, a bought value of -25 would give -5, so the base of 20 is used. A NaN
        // or infinite sum ends here as well.
        engine::Log::Error("Elevator on '{}': bought elevator life {} leaves no life; the base life {} is used",
                           GetObject().Name(), bought, m_elevatorData->Life);
        maxLife = m_elevatorData->Life;
    }
    life->SetMaxLife(maxLife, true);
    // Has to follow SetMaxLife, because the skin depends on the life ratio.
    UpdateSkin();
}

void Elevator::UpdateSkin() {
    auto* life = m_damageable.Get();
    auto* sprite = m_elevatorSprite.Get();
    if (!life || !sprite) return;
    const float ratio = life->LifeRatio();
    for (const ElevatorSkin& skin : m_elevatorSkins) {
        // Bounds fall along the list, so the first one below the ratio is the tightest match. With
        // bounds 0.6, 0.3 and 0, a ratio of 0.5 picks the second skin. At a ratio of 0 no bound is
        // below it, and the current sprite stays.
        if (skin.LowerBoundLifeRatio < ratio) {
            if (sprite->GetSprite() != skin.Sprite) sprite->SetSprite(skin.Sprite);
            return;
        }
    }
}

void Elevator::OnDamageTaken() {
    if (auto* animator = m_animator.Get()) animator->SetTrigger(k_shakeTrigger);
    if (auto* flash = m_damageableMaterialInteraction.Get()) flash->PlayHit();
    UpdateSkin();
}

void Elevator::OnLifeReachedZero() {
    // Only reports the loss; the explosion is not started from here but through
    // TriggerExplosionAnim.
    if (GameSceneManager* root = GameSceneManager::Instance())
        root->TriggerGameOver(GameSceneManager::GameOverReason::ElevatorDestroyed);
}

void Elevator::TriggerExplosionAnim() {
    m_exploded = true;
    if (auto* animator = m_animator.Get()) {
        // Unscaled time lets the explosion play even while game time is slowed or stopped; the
        // mode is set before the trigger so that it holds from the start.
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator->SetTrigger(k_explodeTrigger);
    }
}

void Elevator::Notify_SetExplodedSprite() {
    if (auto* sprite = m_elevatorSprite.Get(); sprite && m_explodedSprite) sprite->SetSprite(m_explodedSprite);
    // Ends a hit flash that may still be running from the last damage, so that it does not carry
    // over onto the wreck.
    if (auto* flash = m_damageableMaterialInteraction.Get()) flash->StopHit();
    m_wreck = true;
}

}  // namespace Orvane::Construction::Elevator
