#include "src/actors/MonsterController.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity {

void MonsterController::LoadFields(const engine::FieldReader& f) {
    EntityController::LoadFields(f);
    f.Read("m_avoidanceRadius", m_avoidanceRadius);
    f.Read("m_avoidFactor", m_avoidFactor);
}

void MonsterController::OnFirstFrame() {}

engine::Vector2 MonsterController::GetSeparationVector() { return {}; }

void MonsterController::SetPushedBack(engine::Vector2 direction, float) { m_pushedBack = direction; }

void MonsterController::PoolElementEnd() { m_pushedBack = {}; }

engine::Vector2 ZombieController::GetDirection() { return {}; }
void ZombieController::PoolElementStart() {}

void MegaZombieController::SetPushedBack(engine::Vector2 direction, float duration) {
    MonsterController::SetPushedBack(direction * m_pushBackStrenghtMultiplier, duration * m_pushBackDurationMultiplier);
}
void MegaZombieController::LoadFields(const engine::FieldReader& f) {
    MonsterController::LoadFields(f);
    f.Read("m_pushBackStrenghtMultiplier", m_pushBackStrenghtMultiplier);
    f.Read("m_pushBackDurationMultiplier", m_pushBackDurationMultiplier);
}

engine::Vector2 BatController::GetDirection() { return {}; }
void BatController::PoolElementStart() {}

}  // namespace Orvane::Entity
