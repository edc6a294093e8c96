#pragma once
// The mover of an actor. Once per frame it combines a push-back (knockback, which replaces the
// steering while it lasts), the steering wish and a separation from neighbours into one step, and
// moves the actor's box with two axis-aligned box casts against the walls and the elevator, so an
// actor running into a wall at an angle slides along it, held `m_distanceFromWall` short of it.
// Actors that neither steer nor are pushed do no cast; actors without wall collision (flyers) pass
// through walls and the elevator.
//
// It needs an Entity on the same object, listed before it in the template, and an animator on the
// object or below it (it writes the float "Velocity": 0 standing, 1 moving). Speed, wall gap and
// wall collision are copied from the entity's data when created; later changes of the record do
// not reach it.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace Orvane::Entity {

class Entity;

class EntityController : public engine::Component {
public:
    Orvane::Entity::Entity* Entity() const { return m_entity.Get(); }
    void SetSpeedMultiplier(float speedMultiplier) { m_speedMultiplier = speedMultiplier; }

    // The steering wish of this frame.
    virtual engine::Vector2 GetDirection() = 0;
    // Push away from neighbours.
    virtual engine::Vector2 GetSeparationVector() = 0;
    // Knockback velocity; while it is not zero it replaces the steering.
    virtual engine::Vector2 GetPushBack() = 0;

    // Called once per frame by the owning entity's frame step.
    void UpdatePosition();

    float MovementSpeed() const { return m_movementSpeed; }
    float DistanceFromWall() const { return m_distanceFromWall; }
    bool CollideWithWalls() const { return m_collideWithWalls; }

    // The mask of the walls and the elevator: the level's layer masks when a level runs, else the
    // "Walls" and "Elevator" layers of the layer table.
    static engine::LayerMask WallsAndElevatorMask();

    // Reads no fields, but refuses a template where no Entity precedes it on its object.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Scales the steering only, never the push-back or the separation.
    virtual float SpeedMultiplier() const { return m_speedMultiplier; }
    void AddBaseSpeedBonus(float bonus) { m_movementSpeed += bonus; }

    void OnCreated() override;

private:
    void MoveEntity(engine::Vector2 direction);
    void SetFacing(engine::Vector2 input);

    engine::Ref<Orvane::Entity::Entity> m_entity;
    float m_speedMultiplier = 1.0f;
    engine::Ref<engine::Animator> m_animator;
    float m_movementSpeed = 0.0f;
    float m_distanceFromWall = 0.0f;
    bool m_collideWithWalls = false;
};

}  // namespace Orvane::Entity
