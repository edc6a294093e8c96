#pragma once
// Carried by the miner: every frame it offers each collectable within m_collectRadius a pickup.
// It uses no frame time, so pickups go on while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

#include <vector>

namespace engine {
class Collider2D;
}

namespace Orvane::Collectable {

class CollectableMagnet : public engine::Component {
public:
    float CollectRadius() const { return m_collectRadius; }

    // Field: "m_collectRadius" (2, not below 0).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float m_collectRadius = 2.0f;
    engine::LayerMask m_collectableLayer = 0;
    bool m_strayColliderLogged = false;
    std::vector<engine::Collider2D*> m_found;
};

}  // namespace Orvane::Collectable
