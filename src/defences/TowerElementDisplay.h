#pragma once
// The element row above a tower: each element the tower takes fills the next empty slot, in the
// order taken; once every slot is full a further element is not shown and the row stays as it is.
// It listens to the four apply-element lists of the tower's upgrade manager, which exist only once
// the tower has started: a row that starts first waits for them, frame by frame, and then shows
// the elements already taken (in element order, since the order they came in was not seen).

#include "src/defences/TowerElementDisplaySlot.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class FieldReader;
}

namespace Orvane::Construction::Tower::UI {

class TowerElementDisplay : public engine::Component {
public:
    // The index of the next empty slot; the slot count once the row is full.
    int CurrentSlotIndex() const { return m_currentSlotIndex; }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    // Slot `index` in fill order; null out of range or once that slot is gone.
    TowerElementDisplaySlot* Slot(int index) const;
    // Whether the row listens to the manager's lists yet.
    bool IsListening() const { return !m_subscriptions.empty(); }

    // Fields: "m_slots" (TowerElementDisplaySlots, in fill order, none null), "m_upgradeManager"
    // (the tower's TowerUpgradeManager, required, not null).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    // Only while the manager has no lists yet.
    void OnFrame() override;

private:
    // Subscribes to the apply-element lists; false while the manager has none.
    bool Listen();
    void FillNextSlot(Upgrade::UpgradeElement element);

    std::vector<engine::Ref<TowerElementDisplaySlot>> m_slots;
    engine::Ref<Upgrade::TowerUpgradeManager> m_upgradeManager;
    int m_currentSlotIndex = 0;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace Orvane::Construction::Tower::UI
