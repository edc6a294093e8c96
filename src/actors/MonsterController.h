#pragma once
// The movers of the monsters. MonsterController adds to the entity mover a separation from
// neighbours of the same category (walkers from walkers, flyers from flyers) and a timed push-back
// that replaces the steering while it lasts. ZombieController walks down the navigation heatmap
// towards its target and wanders from open cell to open cell while the target cannot be reached;
// MegaZombieController shrinks the pushes it takes; BatController flies a wiggling line from where
// it appeared through the elevator's position at that moment, through walls.

#include "src/actors/EntityController.h"

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"

#include <optional>
#include <vector>

namespace Orvane::Entity {

class MonsterController : public EntityController {
public:
    MonsterController() { SetSpeedMultiplier(1.0f); }

    // The same-category neighbours found by the last separation query (read by the burn spread).
    const std::vector<engine::Ref<engine::Collider2D>>& MonstersAroundLastFrame() const { return m_monstersAroundLastFrame; }
    engine::Vector2 PushedBack() const { return m_pushedBack; }
    // The steering scale an ice slow-down set (1 when none runs).
    float CurrentSpeedMultiplier() const { return SpeedMultiplier(); }

    engine::Vector2 GetSeparationVector() override;
    engine::Vector2 GetPushBack() override { return m_pushedBack; }

    // The push replaces any earlier one and lasts `duration` seconds of game time.
    virtual void SetPushedBack(engine::Vector2 direction, float duration);
    // Called by the monster when taken from its pool, and when it went back.
    virtual void PoolElementStart() {}
    virtual void PoolElementEnd();

    // Fields: "m_avoidanceRadius" (default 2, >= 0), "m_avoidFactor" (default 1).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    bool Walks() const { return m_walk; }

private:
    // The set-up (the monster's category and the masks), guarded: also run by the first
    // separation query, which may come before this component's first frame.
    void SetUp();
    engine::Routine EndPushBackAfter(float duration);
    void CancelPushBackWait();

    bool m_setUp = false;
    float m_avoidanceRadius = 2.0f;
    float m_avoidFactor = 1.0f;
    bool m_walk = false;
    engine::LayerMask m_monsterLayer = 0;
    engine::LayerMask m_allMonsterLayer = 0;
    engine::Vector2 m_pushedBack{};
    engine::RoutineHandle m_pushedBackRoutine;
    std::vector<engine::Ref<engine::Collider2D>> m_monstersAroundLastFrame;
    std::vector<engine::Collider2D*> m_overlaps;  // the query's scratch, kept between frames
};

class ZombieController : public MonsterController {
public:
    static constexpr float k_randomOffsetAmplitude = 0.25f;

    engine::Vector2 GetDirection() override;
    void PoolElementStart() override;

    std::optional<engine::Vector2> WanderGoal() const { return m_randomFreePosition; }

private:
    engine::Vector2 m_randomOffsetAroundCenter{};
    std::optional<engine::Vector2> m_randomFreePosition;
};

class MegaZombieController : public ZombieController {
public:
    void SetPushedBack(engine::Vector2 direction, float duration) override;

    // Fields: those of MonsterController, then "m_pushBackStrenghtMultiplier" and
    // "m_pushBackDurationMultiplier" (each in [0, 1], 0 when not given).
    void LoadFields(const engine::FieldReader& f) override;

private:
    float m_pushBackStrenghtMultiplier = 0.0f;
    float m_pushBackDurationMultiplier = 0.0f;
};

class BatController : public MonsterController {
public:
    engine::Vector2 GetDirection() override;
    void PoolElementStart() override;

private:
    float m_steeringStrength = 0.0f;
    float m_frequency = 0.0f;
    float m_amplitude = 0.0f;
    engine::Vector3 m_direction{};
    float m_sinOffset = 0.0f;
    engine::Vector3 m_spawnLocation{};
    engine::Vector3 m_targetLocation{};
};

}  // namespace Orvane::Entity
