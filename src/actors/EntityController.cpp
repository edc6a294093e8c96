/*
 * Moves an actor one step per frame from three vectors that a subclass supplies: push-back,
 * steering and separation. UpdatePosition picks push or steering, updates animation and facing,
 * and hands the sum to MoveEntity, which scales it by speed and frame time. MoveEntity then places
 * the actor directly or sweeps its box, x before y. OnCreated has to copy the entity's data first,
 * since the speed starts at 0.
 */
#include "src/actors/EntityController.h"

#include "src/actors/Entity.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Orvane::Entity {

namespace {

// Sideways input up to this size keeps the current facing, so a nearly vertical walk such as
// (0.04, 1) does not flip the sprite.
constexpr float k_facingThreshold = 0.05f;
const engine::Vector2 k_zero{};

}  // namespace

engine::LayerMask EntityController::WallsAndElevatorMask() {
    if (GameSceneManager* root = GameSceneManager::Instance())
        if (::LayerManager* layers = root->LayerManager()) return layers->WallsAndElevator;
    const int walls = engine::Layers::NameToLayer("Walls");
    const int elevator = engine::Layers::NameToLayer("Elevator");
    return engine::Layers::Bit(walls) | engine::Layers::Bit(elevator);
}

void EntityController::LoadFields(const engine::FieldReader& f) {
    // The entity is found when created; the template must already hold it, since the component is
    // built in file order and nothing would report its absence later.
    if (!GetComponent<Orvane::Entity::Entity>())
        f.Fail("", "an EntityController needs an Entity listed before it on the same object");
}

void EntityController::OnCreated() {
    m_entity.Reset(GetComponent<Orvane::Entity::Entity>());
    m_animator.Reset(GetComponentInChildren<engine::Animator>(true));
    if (!m_animator)
        engine::Log::Warning("EntityController on '{}': no animator found, \"Velocity\" is not shown", GetObject().Name());
    if (!m_entity || !m_entity->Data()) {
        engine::Log::Error("EntityController on '{}': no Entity with data on the object", GetObject().Name());
        // Speed 0 and no wall collision remain, so steps have zero length unless a speed bonus is
        // added.
        return;
    }
    const EntitySO& data = *m_entity->Data();
    m_movementSpeed = data.MovementSpeed;
    m_distanceFromWall = data.DistanceFromWall();
    m_collideWithWalls = data.CollideWithWalls();
}

void EntityController::UpdatePosition() {
    const engine::Vector2 push = GetPushBack();
    engine::Vector2 dir = push == k_zero ? GetDirection() : k_zero;

    const bool steering = !(dir == k_zero);
    if (m_animator) m_animator->SetFloat("Velocity", steering ? 1.0f : 0.0f);
    // Separation alone never moves an actor: one that neither steers nor is pushed stops here,
    // even with neighbours close by.
    if (!steering && push == k_zero) return;

    SetFacing(dir);
    // Any deflection of the stick walks at full speed.
    dir = dir.Normalized() * SpeedMultiplier();
    const engine::Vector2 move = push + dir + GetSeparationVector();
    if (move == k_zero) return;
    MoveEntity(move);
}

void EntityController::SetFacing(engine::Vector2 input) {
    if (std::fabs(input.x) <= k_facingThreshold || !m_entity) return;
    if (engine::SpriteRenderer* sprite = m_entity->Sprite()) sprite->SetFlipX(input.x < 0.0f);
}

void EntityController::MoveEntity(engine::Vector2 direction) {
    // Speed scales the whole sum, the push included: a push of 3 at speed 2 over 0.02 s moves
    // 0.12.
    const engine::Vector2 step = direction * (m_movementSpeed * engine::Time::DeltaTime());
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();

    const engine::BoxCollider2D* box = m_entity ? m_entity->BoxCollider() : nullptr;
    if (!m_collideWithWalls || !box) {
        transform.SetPosition({position.x + step.x, position.y + step.y, 0.0f});
        return;
    }

    const engine::Vector2 offset = box->Offset();
    const engine::Vector2 size = box->Size();
    const engine::LayerMask mask = WallsAndElevatorMask();
    engine::Vector2 centre{position.x + offset.x, position.y + offset.y};

    // One axis after the other: a blocked axis does not stop the other, which gives the slide.
    const auto moveAlong = [&](engine::Vector2 axisStep) {
        if (axisStep == k_zero) return;
        const float length = std::fabs(axisStep.x) + std::fabs(axisStep.y);
        const engine::Vector2 axis{axisStep.x > 0.0f ? 1.0f : (axisStep.x < 0.0f ? -1.0f : 0.0f),
                                   axisStep.y > 0.0f ? 1.0f : (axisStep.y < 0.0f ? -1.0f : 0.0f)};
        const engine::CastHit2D hit =
            engine::Physics2D::BoxCast(centre, size, 0.0f, axis, length + m_distanceFromWall, mask);
        // The cast looks further than the step by the gap, so a wall is met before the gap is used
        // up. With a step of 0.10, a gap of 0.05 and a hit at 0.12, the box travels 0.07. A box
        // already inside the gap stays put instead of backing off.
        const float travelled = hit ? std::fmax(hit.distance - m_distanceFromWall, 0.0f) : length;
        centre += axis * travelled;
    };
    moveAlong({step.x, 0.0f});
    // Starts from the centre the x step left, so y is tested where the box now stands.
    moveAlong({0.0f, step.y});

    transform.SetPosition({centre.x - offset.x, centre.y - offset.y, 0.0f});
}

}  // namespace Orvane::Entity
