/*
 * Supplies the vectors that move a monster: a direction for each kind, a separation from
 * neighbours and a timed push. SetUp chooses the layer masks once from the monster's data, and the
 * separation query depends on them. PoolElementStart gives a reused monster fresh values, such as
 * the bat's flight line, before GetDirection reads them, and PoolElementEnd drops a push that is
 * still running. Zombies ask the scene's navigation for a goal on each call, while bats work from
 * the line stored at their start.
 */
#include "src/actors/MonsterController.h"

#include "src/actors/Entity.h"
#include "src/actors/MonsterSO.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/Vector2IntUtils.h"
#include "src/defences/Elevator.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/LayerNavigation.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Entity {

namespace {

// Closer neighbours are left out of the separation, which divides by the distance twice and has no
// direction at zero.
constexpr float k_minNeighbourDistance = 0.001f;
// The wander goal counts as reached this close.
constexpr float k_wanderGoalReached = 0.1f;
// Degrees in a radian: the wiggle phase of each bat starts within one radian's worth of it.
constexpr float k_sinOffsetRange = 57.29578f;
// Added to a cell's coordinates to get its middle: cell (3, 2) has its centre at (3.5, 2.5).
const engine::Vector2 k_cellCentre{0.5f, 0.5f};

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
engine::Vector2 ToVector(engine::Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Null while there is no scene manager or it has no environment. Looked up on each call, so no
// pointer is kept past its scene.
Orvane::Environment::LayerNavigation* Navigation() {
    GameSceneManager* root = GameSceneManager::Instance();
    Orvane::Environment::EnvironmentGenerator* environment = root ? root->Environment() : nullptr;
    return environment ? environment->LayerNavigation() : nullptr;
}

}  // namespace

void MonsterController::LoadFields(const engine::FieldReader& f) {
    EntityController::LoadFields(f);
    f.Read("m_avoidanceRadius", m_avoidanceRadius);
    f.Read("m_avoidFactor", m_avoidFactor);
    // Zero stays legal, as it turns the separation off.
    if (m_avoidanceRadius < 0.0f) f.Fail("m_avoidanceRadius", "must be at least 0");
}

void MonsterController::OnFirstFrame() { SetUp(); }

void MonsterController::SetUp() {
    if (m_setUp) return;
    m_setUp = true;
    const Orvane::Entity::Entity* entity = Entity();
    // The category follows the type of the data record; a monster without an entity or data counts
    // as a flyer.
    m_walk = entity && dynamic_cast<const WalkingMonsterSO*>(entity->Data()) != nullptr;
    GameSceneManager* root = GameSceneManager::Instance();
    if (const ::LayerManager* layers = root ? root->LayerManager() : nullptr) {
        m_monsterLayer = m_walk ? layers->WalkingMonsters : layers->FlyingMonsters;
        m_allMonsterLayer = layers->Monsters;
    } else {
        // With no LayerManager the masks come from the layer names. As m_setUp is already set,
        // whichever masks are chosen here stay.
        const int walking = engine::Layers::NameToLayer("WalkingMonsters");
        const int flying = engine::Layers::NameToLayer("FlyingMonsters");
        m_monsterLayer = engine::Layers::Bit(m_walk ? walking : flying);
        m_allMonsterLayer = engine::Layers::Bit(walking) | engine::Layers::Bit(flying);
    }
}

engine::Vector2 MonsterController::GetSeparationVector() {
    if (m_avoidanceRadius == 0.0f || m_avoidFactor == 0.0f) return {};
    SetUp();

    const engine::Vector2 position = Flat(GetTransform().Position());
    // Finds walkers and flyers alike; the loop below sorts out the category.
    engine::Physics2D::OverlapCircleAll(position, m_avoidanceRadius, m_allMonsterLayer, m_overlaps);
    m_monstersAroundLastFrame.clear();

    engine::Vector2 sum{};
    for (engine::Collider2D* collider : m_overlaps) {
        const engine::SceneObject& other = collider->GetObject();
        if (&other == &GetObject()) continue;
        // Walkers keep apart from walkers and flyers from flyers.
        if ((m_monsterLayer & engine::Layers::Bit(other.Layer())) == 0) continue;
        const engine::Vector2 away = position - Flat(other.GetTransform().Position());
        const float distance = away.Magnitude();
        // The query finds colliders that reach into the circle, but this distance runs between
        // object positions, so a large neighbour can be found and still lie beyond the radius. The
        // negated form drops a NaN distance too.
        if (!(distance > k_minNeighbourDistance && distance <= m_avoidanceRadius)) continue;
        // The first division gives a unit vector, the second weighs it by nearness: a neighbour
        // 0.5 away adds a push of 2, one 2 away adds 0.5.
        sum += away / distance / distance;
        m_monstersAroundLastFrame.emplace_back(collider);
    }
    return sum * m_avoidFactor;
}

void MonsterController::SetPushedBack(engine::Vector2 direction, float duration) {
    m_pushedBack = direction;
    // The earlier wait must stop first, or it would clear the new push too soon: a 1 s push
    // renewed after 0.8 s would end 0.2 s later.
    CancelPushBackWait();
    m_pushedBackRoutine = StartRoutine(EndPushBackAfter(duration));
}

engine::Routine MonsterController::EndPushBackAfter(float duration) {
    co_await engine::Seconds{duration};
    m_pushedBack = {};
    // The wait has ended by itself, so the handle is emptied and a later cancel finds nothing to
    // stop.
    m_pushedBackRoutine = {};
}

void MonsterController::CancelPushBackWait() {
    if (!m_pushedBackRoutine) return;
    StopRoutine(m_pushedBackRoutine);
    m_pushedBackRoutine = {};
}

// Stops the wait as well as the push, since a wait left running could end a push given in the
// monster's next use.
void MonsterController::PoolElementEnd() {
    CancelPushBackWait();
    m_pushedBack = {};
}

void ZombieController::PoolElementStart() {
    // Drawn once per start, so zombies heading for the same cell spread out. At most 0.25 from the
    // centre, the goal stays inside its cell.
    m_randomOffsetAroundCenter = engine::Random::InsideUnitCircle() * k_randomOffsetAmplitude;
}

engine::Vector2 ZombieController::GetDirection() {
    const Orvane::Environment::LayerNavigation* navigation = Navigation();
    if (!navigation) return {};

    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector2Int cell = Orvane::Utils::Vector2IntUtils::GetPositionVector2Int(position);
    bool found = false;
    const engine::Vector2Int next = navigation->GetTargetPosition(cell, found);

    engine::Vector2 goal;
    if (found && next == cell) {
        // On the target cell (or before the first heatmap): its exact centre.
        goal = ToVector(cell) + k_cellCentre;
    } else if (found) {
        // There is a path again, so the wander goal is dropped; when the path is next lost, a new
        // one is drawn near the zombie's cell of that moment.
        m_randomFreePosition.reset();
        goal = ToVector(next) + k_cellCentre + m_randomOffsetAroundCenter;
    } else if (m_randomFreePosition &&
               (position - engine::Vector3{m_randomFreePosition->x, m_randomFreePosition->y, 0.0f}).Magnitude() >=
                   k_wanderGoalReached) {
        // The same goal is kept until the zombie is within 0.1 of it; a new random cell on each
        // call would make it jitter on the spot.
        goal = *m_randomFreePosition;
    } else {
        m_randomFreePosition = ToVector(navigation->GetRandomFreePositionAround(cell)) + k_cellCentre + m_randomOffsetAroundCenter;
        goal = *m_randomFreePosition;
    }
    // Not a unit vector: its length is the distance left to the goal.
    return goal - Flat(position);
}

void MegaZombieController::SetPushedBack(engine::Vector2 direction, float duration) {
    // With both multipliers at 0.5, a push of length 4 for 2 s becomes one of length 2 for 1 s.
    MonsterController::SetPushedBack(direction * m_pushBackStrenghtMultiplier, duration * m_pushBackDurationMultiplier);
}

void MegaZombieController::LoadFields(const engine::FieldReader& f) {
    MonsterController::LoadFields(f);
    f.Read("m_pushBackStrenghtMultiplier", m_pushBackStrenghtMultiplier);
    f.Read("m_pushBackDurationMultiplier", m_pushBackDurationMultiplier);
    if (m_pushBackStrenghtMultiplier < 0.0f || m_pushBackStrenghtMultiplier > 1.0f)
        f.Fail("m_pushBackStrenghtMultiplier", "must be within 0 and 1");
    if (m_pushBackDurationMultiplier < 0.0f || m_pushBackDurationMultiplier > 1.0f)
        f.Fail("m_pushBackDurationMultiplier", "must be within 0 and 1");
}

void BatController::PoolElementStart() {
    const Orvane::Entity::Entity* entity = Entity();
    if (const auto* data = entity ? dynamic_cast<const FlyingMonsterSO*>(entity->Data()) : nullptr) {
        m_steeringStrength = data->SteeringStrength;
        m_frequency = data->WiggleFrequency;
        m_amplitude = data->WiggleAmplitude;
    }
    // Stretches 0..1 to -1..1 first, so the phase shifts either way and bats that appear together
    // do not wiggle in step.
    m_sinOffset = (2.0f * engine::Random::Value() - 1.0f) * k_sinOffsetRange;

    m_spawnLocation = GetTransform().Position();
    // The line is fixed here: the bat never re-aims.
    GameSceneManager* root = GameSceneManager::Instance();
    const Orvane::Construction::Elevator::Elevator* elevator = root ? root->Elevator() : nullptr;
    m_targetLocation = elevator ? elevator->GetTransform().Position() : m_spawnLocation;
    // Also clears the smoothed heading left from the bat's previous use.
    m_direction = (m_targetLocation - m_spawnLocation).Normalized();
}

engine::Vector2 BatController::GetDirection() {
    const engine::Vector3 path = (m_targetLocation - m_spawnLocation).Normalized();
    // The path turned a quarter clockwise: (1, 0) gives (0, -1).
    const engine::Vector3 side{path.y, -path.x, 0.0f};
    const float t = static_cast<float>(engine::Time::ElapsedTime());
    // At amplitude 1 the sine's peak makes the side part as long as the path, a heading 45 degrees
    // off the line.
    const float wiggle = m_amplitude * std::sin((t + m_sinOffset) * m_frequency);
    const engine::Vector3 wish = (path + side * wiggle).Normalized();
    // The cap keeps a long frame from overshooting the wish: strength 4 over 0.5 s would give 2,
    // twice the way there.
    const float k = std::clamp(m_steeringStrength * engine::Time::DeltaTime(), 0.0f, 1.0f);
    // Each call turns the heading by one frame's share, so a second call in the same frame would
    // turn the bat further.
    m_direction += (wish - m_direction) * k;
    return {m_direction.x, m_direction.y};
}

}  // namespace Orvane::Entity
