/*
 * Counts dirt blocks twice per level: AllocateRessource when one is reserved, ReceivedRessource
 * when it lands. The landing that reaches the cost calls Build, and IncreaseLevel clears both
 * counters and reads the next cost from the curve. The labels are rewritten whenever the landed
 * count or the cost changes.
 */
#include "src/defences/ConstructionSlot.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <string>

namespace Orvane::Construction {

void ConstructionSlot::LoadFields(const engine::FieldReader& f) {
    f.Read("m_texts", m_texts);
    f.ReadRequired("m_costCurve", m_costCurve);
    if (!m_costCurve) f.Fail("m_costCurve", "a slot needs the curve of its costs");
    f.Read("m_targetPosition", m_targetPosition);
    f.Read("m_receiveResourceSound", m_receiveResourceSound);
    f.Read("m_buildSound", m_buildSound);
}

bool ConstructionSlot::CanAcceptRessource() const { return m_allocatedRessources < m_constructionCost; }

// Does not check the limit itself: callers must ask CanAcceptRessource first, or the reserved
// count passes the cost.
void ConstructionSlot::AllocateRessource(bool& willUpgrade) {
    ++m_allocatedRessources;
    willUpgrade = m_allocatedRessources >= m_constructionCost;
}

void ConstructionSlot::ReceivedRessource() {
    if (m_ressourcesVisuallyReceived >= m_constructionCost) return;
    ++m_ressourcesVisuallyReceived;
    RefreshTexts();
    // The guard above also returns for a cost of 0, so this never divides by 0. With a cost of 4
    // the first block sounds at 0.875 and the last at 2.
    const float pitch = static_cast<float>(m_ressourcesVisuallyReceived) / static_cast<float>(m_constructionCost) * 1.5f + 0.5f;
    engine::Audio::PlaySound(m_receiveResourceSound, 1.0f, pitch);
    if (m_ressourcesVisuallyReceived >= m_constructionCost) {
        Build();
        engine::Audio::PlaySound(m_buildSound, 1.0f);
    }
}

engine::Vector3 ConstructionSlot::TargetPosition() const {
    if (const engine::SceneObject* target = m_targetPosition.Get()) return target->GetTransform().Position();
    return GetTransform().Position();
}

void ConstructionSlot::SetUp() { ComputeCost(); }

void ConstructionSlot::IncreaseLevel() {
    m_allocatedRessources = 0;
    m_ressourcesVisuallyReceived = 0;
    ++m_level;
    ComputeCost();
}

void ConstructionSlot::ComputeCost() {
    if (!m_costCurve) {
        engine::Log::Warning("ConstructionSlot on {} has no cost curve: it accepts no block", GetObject().Name());
        m_constructionCost = 0;
    } else if (m_level < m_costCurve->GetLevelMax()) {
        // Levels count from 0, so level 0 pays the curve's entry for level 1.
        m_constructionCost = m_costCurve->GetXPForLevel(m_level + 1);
    }
    // Past the curve's last level the cost stays that of the last level.
    RefreshTexts();
}

void ConstructionSlot::RefreshTexts() {
    const std::string text = std::to_string(m_ressourcesVisuallyReceived) + " / " + std::to_string(m_constructionCost);
    for (const engine::Ref<engine::TextLabel>& label : m_texts)
        if (engine::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace Orvane::Construction
