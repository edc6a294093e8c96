#pragma once
// An old slot kind kept only so that scenes naming it still load: the elevator needs no slot
// any more. Once complete it hides its object and stays full, so it takes no further block.

#include "src/defences/ConstructionSlot.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class FieldReader;
}

namespace Orvane::Construction::Elevator {

class ElevatorSlot : public ConstructionSlot {
public:
    // The obsolete mark of the kind, for the registry and whoever lays out a level.
    static constexpr const char* k_obsolete = "The elevator doesn't need a slot anymore";

    // Fields: those of ConstructionSlot and "m_slot" (the object hidden once complete).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Build() override;

private:
    engine::Ref<engine::SceneObject> m_slot;
};

}  // namespace Orvane::Construction::Elevator
