#include "src/defences/ElevatorSlot.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Construction::Elevator {

void ElevatorSlot::LoadFields(const engine::FieldReader& f) {
    ConstructionSlot::LoadFields(f);
    f.Read("m_slot", m_slot);
}

// No level increase: the slot stays full and reserves nothing more.
void ElevatorSlot::Build() {
    if (engine::SceneObject* slot = m_slot.Get()) slot->SetActive(false);
}

}  // namespace Orvane::Construction::Elevator
