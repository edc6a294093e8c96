/*
 * Fills a row of slots with the elements of the tower upgrades taken, one slot for each level.
 * Listen replays the levels already taken and subscribes to the lists it finds; OnFirstFrame tries
 * it once, and OnFrame retries until it succeeds or there is no manager. It must not run again
 * after a success, or the same levels would fill further slots.
 */
#include "src/defences/TowerElementDisplay.h"

#include "src/actors/EntityReferences.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"

#include <utility>

namespace Orvane::Construction::Tower::UI {

using Upgrade::TowerUpgradeEnumList;
using Upgrade::UpgradeElement;

namespace {

constexpr std::pair<TowerUpgradeEnumList, UpgradeElement> k_elementLists[] = {
    {TowerUpgradeEnumList::ApplyElement_Fire_Tower, UpgradeElement::Fire},
    {TowerUpgradeEnumList::ApplyElement_Ice_Tower, UpgradeElement::Ice},
    {TowerUpgradeEnumList::ApplyElement_Electricity_Tower, UpgradeElement::Electricity},
    {TowerUpgradeEnumList::ApplyElement_Rock_Tower, UpgradeElement::Rock},
};

}  // namespace

void TowerElementDisplay::LoadFields(const engine::FieldReader& f) {
    f.Read("m_slots", m_slots);
    // Null entries are looked for in the raw JSON, so a bad slot fails at loading instead of being
    // passed over later by FillNextSlot.
    if (const engine::FieldReader::Json* slots = f.ReadJson("m_slots"))
        for (const auto& slot : *slots)
            if (slot.is_null()) f.Fail("m_slots", "a slot must not be null");
    Entity::ReadEditorReference(f, "m_upgradeManager", m_upgradeManager);
}

TowerElementDisplaySlot* TowerElementDisplay::Slot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return m_slots[static_cast<size_t>(index)].Get();
}

void TowerElementDisplay::OnFirstFrame() {
    if (Listen()) SetWantsFrames(false);
}

void TowerElementDisplay::OnFrame() {
    if (Listen() || !m_upgradeManager) SetWantsFrames(false);
}

bool TowerElementDisplay::Listen() {
    Upgrade::TowerUpgradeManager* manager = m_upgradeManager.Get();
    if (!manager) return false;
    // Earlier levels are replayed list by list in the table's order, not in the order taken. An
    // index of 1 fills two slots, for levels 0 and 1; an index of -1 fills none.
    for (const auto& [kind, element] : k_elementLists) {
        Upgrade::UpgradeList* list = manager->GetUpgradeList(kind);
        if (!list) continue;
        // Levels taken before the row listened.
        for (int taken = 0; taken <= list->UpgradeIndex(); ++taken) FillNextSlot(element);
        m_subscriptions.push_back(
            list->Upgraded.Subscribe([this, element = element](const Upgrade::AbstractUpgrade&) { FillNextSlot(element); }));
    }
    return !m_subscriptions.empty();
}

// An empty slot reference still uses up its place; upgrades beyond the last slot are ignored.
void TowerElementDisplay::FillNextSlot(UpgradeElement element) {
    if (m_currentSlotIndex >= SlotCount()) return;
    if (TowerElementDisplaySlot* slot = Slot(m_currentSlotIndex)) slot->SetElement(element);
    ++m_currentSlotIndex;
}

}  // namespace Orvane::Construction::Tower::UI
