#pragma once
// A slot fed with the miner's dirt blocks, found on a collider of the ConstructionSlot layers (on
// the collider's object or a parent). Minimal for now: the feeding contract the miner and the
// flying blocks use; the slot kinds come with the construction slots.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orvane::Construction {

class ConstructionSlot : public engine::Component {
public:
    // Whether one more block may be reserved.
    virtual bool CanAcceptRessource() const = 0;
    // Reserves one block; `willUpgrade` tells whether it completes the slot's next level.
    virtual void AllocateRessource(bool& willUpgrade) = 0;
    // A reserved block has landed.
    virtual void ReceivedRessource() = 0;
    // Where flying blocks land.
    virtual engine::Vector3 TargetPosition() const { return GetTransform().Position(); }
};

}  // namespace Orvane::Construction
