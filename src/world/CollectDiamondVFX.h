#pragma once
// The diamond that flies from a broken diamond block to the interface's counter, pooled. The
// counter's display changes only when it arrives; without a counter to reach (no interface or no
// camera) it arrives at once, so the display never stays behind.

#include "src/core/IPoolElement.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Orvane::Pool {

class PoolComponent;

class CollectDiamondVFX : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override;
    void PoolElementEnd() override;

    // Fields: "m_poolComponent" (required), "m_particleSystem" (optional trail), "m_speed" (13).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    // The counter's place in the world this frame; none when it cannot be reached.
    std::optional<engine::Vector3> TargetWorldPosition() const;
    void Arrive();

    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<PoolComponent> m_poolComponent;
    float m_speed = 13.0f;
    engine::Ref<engine::RectTransform> m_targetPosition;
};

}  // namespace Orvane::Pool
