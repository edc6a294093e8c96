#pragma once
// A rock thrown by the rock element, pooled. It flies straight on, through walls, hitting nothing
// for its first moments (so a rock thrown inside a group spares it) and never the monster that
// threw it; then every monster it overlaps takes the rock damage. Without the pass-through
// upgrade it goes back to its pool at its first hit; with it, it damages every monster it
// overlaps in every frame of the overlap. Leaving the view returns it as well.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Elements {

class ElementalEffectManager;

class LaunchedRock : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    // Seconds after a launch during which a rock hits nothing.
    static constexpr float k_minimumLifeTime = 0.15f;

    void PoolElementStart() override;
    void PoolElementEnd() override {}

    // The velocity (world units per second) and the collider never to hit.
    void Initialize(engine::Vector2 direction, const engine::Collider2D* colliderToIgnore);

    engine::Vector2 Direction() const { return m_direction; }
    float OverlapRadius() const { return m_overlapRadius; }

    // Fields: "m_sprite" (a SpriteRenderer, required: the view test uses it), "m_overlapRadius"
    // (world units, above 0, required), "m_minimumLifeTime" (seconds, at least 0, default 0.15),
    // "m_poolComponent" (optional: on its own object when left out).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static void RefreshManager();
    // Back to the pool; false when it had already gone this launch.
    bool Return();

    engine::Ref<engine::SpriteRenderer> m_sprite;
    float m_overlapRadius = 0.0f;
    float m_minimumLifeTime = k_minimumLifeTime;
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<const engine::Collider2D> m_colliderToIgnore;
    static inline engine::Ref<ElementalEffectManager> s_elementalManager;
    engine::Vector2 m_direction{};
    float m_life = 0.0f;
    bool m_returned = false;
    std::vector<engine::Collider2D*> m_found;
};

}  // namespace Orvane::Elements
