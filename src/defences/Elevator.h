#pragma once
// The base that the monsters attack; it is part of the level scene, next to the spawn area, and
// the level root finds it there.
// Minimal for now: no life yet; it records that its explosion was asked for.

#include "engine/core/Component.h"

namespace Orvane::Construction::Elevator {

class Elevator : public engine::Component {
public:
    // Called by the level root once the camera has reached the elevator after a defeat.
    void TriggerExplosionAnim() { m_exploded = true; }
    bool HasExploded() const { return m_exploded; }

private:
    bool m_exploded = false;
};

}  // namespace Orvane::Construction::Elevator
