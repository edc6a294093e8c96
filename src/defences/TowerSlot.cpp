/*
 * Takes a slot from empty, to holding a tower, to removed. Build branches on m_attachedTower:
 * while it is null the interface is asked for a tower choice, whose callback ends in TowerChosen;
 * afterwards the tower's own upgrade cards are opened. TowerChosen sets that reference and
 * subscribes to the end of the tower's upgrade list, which destroys the slot.
 */
#include "src/defences/TowerSlot.h"

#include "src/core/GameSceneManager.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Orvane::Construction::Tower {

void TowerSlot::LoadFields(const engine::FieldReader& f) {
    ConstructionSlot::LoadFields(f);
    f.Read("m_towerChosenSound", m_towerChosenSound);
    f.Read("m_withoutTower", m_withoutTower);
    f.Read("m_withTower", m_withTower);
    f.Read("m_animator", m_animator);
}

void TowerSlot::SetUp() {
    ConstructionSlot::SetUp();
    // The two objects are alternatives: the empty look shows until TowerChosen swaps them.
    if (engine::SceneObject* without = m_withoutTower.Get()) without->SetActive(true);
    if (engine::SceneObject* with = m_withTower.Get()) with->SetActive(false);
}

// The level rises on every path, also on those that only log a warning. If Build runs again before
// a card is picked, the choice is requested again, and TowerChosen keeps just the first tower
// placed.
void TowerSlot::Build() {
    if (!m_attachedTower) {
        GameSceneManager* root = GameSceneManager::Instance();
        GameUI::GameUIManager* ui = root ? root->GameUI() : nullptr;
        if (ui) {
            // The slot may be gone by the time the card is picked.
            ui->OpenTowerChoice([self = engine::Ref<TowerSlot>(this)](const ChoiceOptionSO* option) {
                if (TowerSlot* slot = self.Get()) slot->TowerChosen(option);
            });
        } else {
            engine::Log::Warning("TowerSlot on {}: no game interface to open the tower choice", GetObject().Name());
        }
    } else if (Upgrade::TowerUpgradeManager* upgrades = m_attachedTower->UpgradeManager()) {
        upgrades->OpenUpgradeTower();
    } else {
        engine::Log::Warning("TowerSlot on {}: its tower has no upgrade manager", GetObject().Name());
    }
    IncreaseLevel();
}

void TowerSlot::TowerChosen(const ChoiceOptionSO* towerData) {
    if (m_attachedTower) {
        engine::Log::Warning("TowerSlot on {}: a tower stands here already; the pick is ignored", GetObject().Name());
        return;
    }
    // The cast of a null pointer is null, so no card and a card of another kind end in the same
    // branch; that is why the message tests towerData before reading its name.
    const auto* tower = dynamic_cast<const ChoiceOptionTowerSO*>(towerData);
    if (!tower || !tower->TowerPrefab) {
        engine::Log::Error("TowerSlot on {}: the picked card '{}' has no tower template; no tower is placed",
                           GetObject().Name(), towerData ? towerData->Name : std::string("none"));
        return;
    }
    engine::Scene* scene = GetObject().GetScene();
    // The tower is created at the slot's position and handed only the scene, not the slot as a
    // parent, so it can outlast the slot.
    engine::SceneObject& placed = scene ? tower->TowerPrefab->Instantiate(GetTransform().Position(), *scene)
                                        : tower->TowerPrefab->Instantiate(GetTransform().Position());
    m_attachedTower.Reset(placed.GetComponentInChildren<AbstractTower>(true));
    if (!m_attachedTower)
        engine::Log::Error("TowerSlot on {}: the template of '{}' has no tower component", GetObject().Name(), tower->Name);
    else if (Upgrade::TowerUpgradeManager* upgrades = m_attachedTower->UpgradeManager())
        m_upgradeListCompleted = upgrades->UpgradeListCompleted.Subscribe([this] { TowerUpgradeListCompleted(); });
    if (engine::SceneObject* without = m_withoutTower.Get()) without->SetActive(false);
    if (engine::SceneObject* with = m_withTower.Get()) with->SetActive(true);
    engine::Audio::PlaySound(m_towerChosenSound, 1.0f);
}

void TowerSlot::TowerUpgradeListCompleted() {
    // The subscription is dropped before the object is destroyed, so that a repeated signal does
    // not reach a slot on its way out.
    m_upgradeListCompleted.Reset();
    GetObject().Destroy();
}

// The bump follows which of the two objects is active in the hierarchy, not m_attachedTower. If
// neither is, no trigger is set; the landing has been counted by then, and a missing animator
// costs only the bump.
void TowerSlot::ReceivedRessource() {
    ConstructionSlot::ReceivedRessource();
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    const engine::SceneObject* with = m_withTower.Get();
    const engine::SceneObject* without = m_withoutTower.Get();
    if (with && with->ActiveInHierarchy()) animator->SetTrigger("t_bumpDown");
    else if (without && without->ActiveInHierarchy()) animator->SetTrigger("t_bumpUp");
}

}  // namespace Orvane::Construction::Tower
