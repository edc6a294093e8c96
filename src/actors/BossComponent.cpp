/*
 * Turns the boss monster's MonsterDie event into the level's victory, through one subscription
 * made in SetUp and dropped when the event fires or the component is destroyed.
 */
#include "src/actors/BossComponent.h"

#include "src/actors/EntityReferences.h"
#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity {

void BossComponent::LoadFields(const engine::FieldReader& f) { ReadEditorReference(f, "m_monster", m_monster); }

void BossComponent::SetUp() {
    // A second call would otherwise open the warning again.
    if (m_setUp) return;
    m_setUp = true;
    GameSceneManager* root = GameSceneManager::Instance();
    if (Orvane::GameUI::GameUIManager* ui = root ? root->GameUI() : nullptr) ui->OpenBossComingScreen();
    if (Monster* monster = m_monster.Get())
        m_monsterDie = monster->MonsterDie.Subscribe([this](Monster&) { OnBossLeftPlay(); });
}

void BossComponent::OnBossLeftPlay() {
    if (GameSceneManager* root = GameSceneManager::Instance()) root->TriggerGameVictory();
    // With m_setUp still true no new subscription can follow, so one object triggers victory at
    // most once.
    m_monsterDie.Reset();
    m_unbinded = true;
}

void BossComponent::OnDestroyed() {
    if (!m_unbinded) m_monsterDie.Reset();
    m_unbinded = true;
}

}  // namespace Orvane::Entity
