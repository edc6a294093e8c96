/*
 * Turns the upgrade manager's count of applied upgrades into the label's text. The first frame
 * sets up both sources, the change event and the current count, and both end in SetLevel.
 */
#include "src/defences/TowerLevel.h"

#include "src/actors/EntityReferences.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

namespace Orvane::Construction::Tower::UI {

std::string TowerLevel::LevelText(std::string_view prefix, int level) { return fmt::format("{}{}", prefix, level); }

void TowerLevel::LoadFields(const engine::FieldReader& f) {
    Entity::ReadEditorReference(f, "m_text", m_text);
    Entity::ReadEditorReference(f, "m_upgradeManager", m_upgradeManager);
    f.Read("m_prefix", m_prefix);
}

void TowerLevel::OnFirstFrame() {
    auto* manager = m_upgradeManager.Get();
    // The manager is looked up only here, so without one the label stays at 1 unless SetLevel is
    // called from outside.
    if (!manager) {
        SetLevel(1);
        return;
    }
    m_appliedUpgradeChanged = manager->AppliedUpgradeChanged.Subscribe([this](int applied) { SetLevel(applied + 1); });
    // Covers upgrades applied before the subscription; with 3 applied the label shows 4.
    SetLevel(manager->AppliedUpgrade() + 1);
}

void TowerLevel::SetLevel(int level) {
    if (engine::TextLabel* text = m_text.Get()) text->SetText(LevelText(m_prefix, level));
}

}  // namespace Orvane::Construction::Tower::UI
