/*
 * Runs the miner by combining its upgrades, its dirt feeding and its reactions to phases, hits and
 * death. The first frame fixes the base life and the spawn point, which later steps rely on, then
 * connects the handlers that keep the maximum life, the reflected share and the berserk effect up
 * to date. Each frame moves the miner, tries to feed a construction slot and advances the berserk
 * countdown, until the death handler sets the flag that stops all three. An invasion may also
 * start a delayed return to the stored spawn point.
 */
#include "src/actors/PlayerCharacter.h"

#include "src/actors/Damageable.h"
#include "src/actors/EntityController.h"
#include "src/actors/EntityReferences.h"
#include "src/core/GameSceneManager.h"
#include "src/core/HapticManager.h"
#include "src/core/LayerManager.h"
#include "src/defences/ConstructionSlot.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/ui/UICount.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"

#include <cmath>

namespace Orvane::Entity::Player {

namespace {

using Orvane::Upgrade::PlayerUpgradeEnumList;

using Orvane::Upgrade::PlayerUpgradeManager;

}  // namespace

void PlayerCharacter::LoadFields(const engine::FieldReader& f) {
    Entity::LoadFields(f);
    ReadEditorReference(f, "m_dirtStack", m_dirtStack);
    ReadEditorReference(f, "m_berserkMode", m_berserkMode);
    f.Read("m_dirtCount", m_dirtCount);
    f.Read("m_berserkVFX", m_berserkVFX);
    if (f.Read("m_maxTimeBetweenConstruction", m_maxTimeBetweenConstruction) && m_maxTimeBetweenConstruction < 0.0f)
        f.Fail("m_maxTimeBetweenConstruction", "must be a finite number of seconds, at least 0");
    // Written as a negated range so that NaN fails too; a factor above 1 would make the feeding
    // delay grow instead of shrink.
    if (f.Read("m_timeBetweenConstructionMultiplier", m_timeBetweenConstructionMultiplier) &&
        !(m_timeBetweenConstructionMultiplier >= 0.0f && m_timeBetweenConstructionMultiplier <= 1.0f))
        f.Fail("m_timeBetweenConstructionMultiplier", "must be between 0 and 1");
    if (f.Read("m_breakAfterUpgradeDuration", m_breakAfterUpgradeDuration) && m_breakAfterUpgradeDuration < 0.0f)
        f.Fail("m_breakAfterUpgradeDuration", "must be a finite number of seconds, at least 0");
    f.Read("m_berserkSound", m_berserkSound);
    f.Read("m_healSound", m_healSound);
    f.Read("m_teleportSound", m_teleportSound);
}

void PlayerCharacter::OnFirstFrame() {
    Entity::OnFirstFrame();

    // Must be set before RefreshMaxLife, which computes the HP boosts from this sum and not from
    // the data's life alone.
    m_baseLifeWithMeta = (Data() ? Data()->Life : 0.0f) + MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::PlayerHP);
    RefreshMaxLife(true);

    m_constructionTimer = 0.0f;
    // The position on the first frame is the one ResetPlayerPosition returns to, so the miner has
    // to be placed before this runs.
    m_spawnPosition = GetTransform().Position().XY();

    // One handler serves both lists, because RefreshMaxLife reads the two levels again whichever
    // of them changed.
    const auto onHP = [this](const Upgrade::AbstractUpgrade& u) { PlayerCharacterPlayer_HP_Upgraded(u); };
    if (auto* list = PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList::Player_HP_Common)) m_hpCommonUpgraded = list->Upgraded.Subscribe(onHP);
    if (auto* list = PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList::Player_HP_Rare)) m_hpRareUpgraded = list->Upgraded.Subscribe(onHP);

    if (m_dirtStack) {
        if (m_dirtCount)
            m_dirtCountUpdate = m_dirtStack->DirtBlockUpdated.Subscribe([this](int count) {
                // Checked again on every update, since the counter may have been destroyed after
                // the subscription was made.
                if (m_dirtCount) m_dirtCount->UpdateCount(count);
            });
        // Comes after the subscription so that an update sent from this call reaches the counter.
        m_dirtStack->SetInitialCount();
    }

    if (GameSceneManager* root = GameSceneManager::Instance())
        if (auto* phases = root->PhaseManager())
            m_phaseChanged = phases->PhaseChanged.Subscribe(
                [this](PhaseAlternation::Phase phase) { PlayerCharacter_PhaseChanged(phase); });

    if (auto* list = PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList::Player_HP_Epic)) {
        // The event reports only later levels, so a level already held has to be read here.
        if (const auto* reflect = list->GetCurrentUpgradeAs<Upgrade::UpgradeReflectDamages>())
            m_reflectedDamagePercentage = reflect->ReflectedDamagesPercentage;
        m_reflectUpgraded = list->Upgraded.Subscribe(
            [this](const Upgrade::AbstractUpgrade& u) { PlayerCharacterPlayer_ReflectedDamages_Upgraded(u); });
    }

    if (m_berserkMode) {
        m_berserkStarted = m_berserkMode->BerserkModeStarted.Subscribe(
            [this](const Berserk::BerserkModeSO& data) { PlayerCharacter_BerserkModeStarted(data); });
        m_berserkEnded = m_berserkMode->BerserkModeEnded.Subscribe([this] { PlayerCharacter_BerserkModeEnded(); });
    }

    if (m_berserkVFX) m_berserkVFX->SetActive(false);
}

void PlayerCharacter::OnDestroyed() {
    Entity::OnDestroyed();
    // The handlers capture this object, so no subscription may stay active after it is destroyed.
    m_hpCommonUpgraded.Reset();
    m_hpRareUpgraded.Reset();
    m_dirtCountUpdate.Reset();
    m_phaseChanged.Reset();
    m_reflectUpgraded.Reset();
    m_berserkStarted.Reset();
    m_berserkEnded.Reset();
}

void PlayerCharacter::OnFrame() {
    if (m_playerDead) return;
    if (Controller()) Controller()->UpdatePosition();
    CheckConstructionSlots();
    if (m_berserkMode) m_berserkMode->DecreaseTimer();
}

void PlayerCharacter::RefreshMaxLife(bool initialSet) {
    // Each boost is a share of the base and not of the running total: a base of 100 with boosts of
    // 20 and 50 percent gives 170, where compounding would give 180.
    const float base = m_baseLifeWithMeta;
    float maxLife = base;
    // A term is left out while its list has no level (or holds a record of another kind).
    if (auto* list = PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList::Player_HP_Common))
        if (const auto* hp = list->GetCurrentUpgradeAs<Upgrade::UpgradeHP>()) maxLife += base * (hp->HPPercentageBoost / 100.0f);
    if (auto* list = PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList::Player_HP_Rare))
        if (const auto* hp = list->GetCurrentUpgradeAs<Upgrade::UpgradeHP>()) maxLife += base * (hp->HPPercentageBoost / 100.0f);
    if (Orvane::Entity::Damageable* life = Damageable()) life->SetMaxLife(maxLife, initialSet);
}

// Ignores the record it receives, so it relies on the list already holding the new level when the
// event fires.
void PlayerCharacter::PlayerCharacterPlayer_HP_Upgraded(const Upgrade::AbstractUpgrade&) { RefreshMaxLife(false); }

void PlayerCharacter::PlayerCharacterPlayer_ReflectedDamages_Upgraded(const Upgrade::AbstractUpgrade& upgrade) {
    // The new percentage replaces the old one, and a record of another kind leaves it unchanged.
    if (const auto* reflect = dynamic_cast<const Upgrade::UpgradeReflectDamages*>(&upgrade))
        m_reflectedDamagePercentage = reflect->ReflectedDamagesPercentage;
}

void PlayerCharacter::TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength,
                                 float knockbackDuration, ElementsPtr elementalList) {
    // The share is taken from the incoming damage, before the base class handles the hit: a hit of
    // 20 at 25 percent sends back 5. It carries no knockback and no elements, and a hit without an
    // instigator reflects nothing.
    if (m_reflectedDamagePercentage > 0.0f && instigator)
        instigator->TakeDamage(damage / 100.0f * m_reflectedDamagePercentage, static_cast<Entity*>(this),
                               engine::Vector2{}, 0.0f, nullptr);
    if (GameSceneManager* root = GameSceneManager::Instance())
        if (auto* haptics = root->HapticManager()) haptics->PlayHaptic(engine::HapticKind::WARNING);
    Entity::TakeDamage(damage, instigator, knockbackStrength, knockbackDuration, std::move(elementalList));
}

void PlayerCharacter::Entity_LifeReachedZero() {
    // The death animation keeps playing while the run's end pauses the game.
    if (auto* animator = GetComponentInChildren<engine::Animator>(true)) {
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator->SetTrigger("Die");
    }
    // Set before the game over is triggered, so that code run by that call already sees the miner
    // as dead.
    m_playerDead = true;
    if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetFlipX(false);
    if (GameSceneManager* root = GameSceneManager::Instance()) root->TriggerGameOver(GameSceneManager::GameOverReason::PlayerDied);
}

void PlayerCharacter::Entity_HealAction() { engine::Audio::PlaySound(m_healSound); }

// Sends at most one block per frame. An empty stack returns before anything else, so the timer and
// the delay then keep their values.
void PlayerCharacter::CheckConstructionSlots() {
    if (!m_dirtStack || m_dirtStack->StackSize() < 1) return;
    GameSceneManager* root = GameSceneManager::Instance();
    const engine::BoxCollider2D* box = BoxCollider();
    if (!root || !root->LayerManager() || !box) return;

    // Centred on the object itself, not on the collider's offset.
    const engine::Vector2 centre = GetTransform().Position().XY();
    engine::Collider2D* hit = engine::Physics2D::OverlapBox(centre, box->Size(), 0.0f, root->LayerManager()->ConstructionSlot);
    if (!hit) {
        // Away from a slot the timer is cleared and the delay restored, so the first block on the
        // next slot goes out without waiting and the acceleration starts over.
        m_constructionTimer = 0.0f;
        m_currentDelayBetweenConstructions = m_maxTimeBetweenConstruction;
        return;
    }
    if (m_constructionTimer > 0.0f) {
        // The frame that brings the timer to 0 or below still returns; the next block leaves on a
        // later frame, and the overshoot is not carried over.
        m_constructionTimer -= engine::Time::DeltaTime();
        return;
    }
    auto* slot = hit->GetComponentInParent<Construction::ConstructionSlot>();
    // A slot that takes nothing more leaves the timer and the delay untouched, so it is asked
    // again on the next frame.
    if (!slot || !slot->CanAcceptRessource()) return;

    bool willUpgrade = false;
    slot->AllocateRessource(willUpgrade);
    m_dirtStack->SendBlock(slot);
    if (willUpgrade) {
        // An upgrade brings its own pause, after which feeding starts again from the slowest
        // delay.
        m_constructionTimer = m_breakAfterUpgradeDuration;
        m_currentDelayBetweenConstructions = m_maxTimeBetweenConstruction;
    } else {
        // The delay is used first and shrunk afterwards: with the defaults 0.3 and 0.6 the waits
        // are 0.3, 0.18, 0.108 seconds and so on.
        m_constructionTimer = m_currentDelayBetweenConstructions;
        m_currentDelayBetweenConstructions *= m_timeBetweenConstructionMultiplier;
    }
}

void PlayerCharacter::PlayerCharacter_PhaseChanged(PhaseAlternation::Phase phase) {
    if (phase != PhaseAlternation::Phase::InvasionPhase) return;
    const engine::Vector3 p = GetTransform().Position();
    // nearbyint rounds halves to even under the default rounding mode.
    const int x = static_cast<int>(std::nearbyint(p.x));
    const int y = static_cast<int>(std::nearbyint(p.y));
    const int z = static_cast<int>(std::nearbyint(p.z));
    GameSceneManager* root = GameSceneManager::Instance();
    // Only a position confirmed inside the spawn bounds cancels the return; without a root, an
    // environment or a wall layer the miner is sent back.
    if (root && root->Environment())
        if (const Environment::WallLayer* walls = root->Environment()->WallLayer())
            if (walls->SpawnBounds().Contains(x, y, z)) return;
    engine::Audio::PlaySound(m_teleportSound);
    StartRoutine(ResetPlayerPosition());
}

engine::Routine PlayerCharacter::ResetPlayerPosition() {
    // Waits in real time, so a paused or slowed game does not hold the return back. The sound has
    // already started by then.
    co_await engine::RealSeconds{0.5f};
    // Overrides any walking done during the wait and puts z at 0.
    GetTransform().SetPosition({m_spawnPosition.x, m_spawnPosition.y, 0.0f});
}

void PlayerCharacter::PlayerCharacter_BerserkModeStarted(const Berserk::BerserkModeSO&) {
    if (m_berserkVFX) m_berserkVFX->SetActive(true);
    engine::Audio::PlaySound(m_berserkSound);
}

void PlayerCharacter::PlayerCharacter_BerserkModeEnded() {
    if (m_berserkVFX) m_berserkVFX->SetActive(false);
}

}  // namespace Orvane::Entity::Player
