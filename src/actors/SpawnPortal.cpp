/*
 * Keeps a portal's count of monsters still to come and drives its label and animator from it. The
 * start of a mining phase sets the count from the phase manager's forecast for this portal's tag,
 * and each MonsterSpawn call takes one off. The subscription is made in the first frame, so
 * earlier phase changes do not reach the portal.
 */
#include "src/actors/SpawnPortal.h"

#include "src/core/GameSceneManager.h"

#include <string>

namespace Orvane {

void SpawnPortal::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_portalTag", m_portalTag);
    f.Read("m_monsterCountText", m_monsterCountText);
    f.Read("m_animator", m_animator);
    f.Read("m_portalText", m_portalText);
}

void SpawnPortal::OnFirstFrame() {
    if (GameSceneManager* root = GameSceneManager::Instance())
        if (PhaseAlternation::PhaseManager* phases = root->PhaseManager())
            m_phaseChanged =
                phases->PhaseChanged.Subscribe([this](PhaseAlternation::Phase phase) { PhaseManager_PhaseChanged(phase); });
    if (m_portalText) m_portalText->SetEnabled(false);
}

// The subscribed lambda captures this, so the subscription must not outlive the portal.
void SpawnPortal::OnDestroyed() { m_phaseChanged.Reset(); }

void SpawnPortal::PhaseManager_PhaseChanged(PhaseAlternation::Phase phase) {
    if (phase != PhaseAlternation::Phase::MiningPhase) return;
    const GameSceneManager* root = GameSceneManager::Instance();
    const PhaseAlternation::PhaseManager* phases = root ? root->PhaseManager() : nullptr;
    // The count is replaced, not added to, so whatever the last invasion left, above or below
    // zero, is dropped.
    m_monsterLeft = phases ? phases->GetMonsterCountInPhase(m_portalTag) : 0;
    if (m_animator) m_animator->SetBool("b_open", m_monsterLeft > 0);
    RefreshText();
}

void SpawnPortal::MonsterSpawn() {
    // A long maintain clip may release more than any int forecast; the count stops at its floor.
    if (m_monsterLeft > INT32_MIN) --m_monsterLeft;
    if (m_animator) m_animator->SetTrigger("t_bump");
    RefreshText();
}

void SpawnPortal::RefreshText() {
    if (m_monsterCountText) m_monsterCountText->SetText(std::to_string(m_monsterLeft));
}

}  // namespace Orvane
