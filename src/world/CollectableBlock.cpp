/*
 * Runs a dirt block from lying in the level to landing on the miner's stack. Collect_Internal
 * accepts the pickup if the stack has room, StartPickup reserves the place and switches the frames
 * on, and OnFrame moves the block along an arc until it adds itself to the stack and goes back to
 * its pool.
 */
#include "src/world/CollectableBlock.h"

#include "src/actors/DirtStack.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Collectable {

void CollectableBlock::LoadFields(const engine::FieldReader& f) {
    Collectable::LoadFields(f);
    f.ReadRequired("m_poolComponent", m_poolComponent);
    f.ReadRequired("m_sprite", m_sprite);
    f.Read("m_collectSound", m_collectSound);
    f.Read("m_duration", m_duration);
    f.Read("m_arcHeight", m_arcHeight);
    // Written as a negation so that NaN fails too; OnFrame divides by this value.
    if (!(m_duration > 0.0f)) f.Fail("m_duration", "must be above 0");
}

void CollectableBlock::PoolElementStart() {
    m_elapsed = 0.0f;
    // The arc starts from this point, so the block must be in place before the pool starts it.
    const engine::Vector3 p = GetTransform().Position();
    m_startPoint = {p.x, p.y};
    m_movingToTarget = false;
    SetRandomDepth(m_sprite.Get());
    SetEnabled(false);
    EnableCollider();
}

void CollectableBlock::Collect_Internal() {
    if (m_movingToTarget) return;
    if (!m_dirtStack && Miner()) m_dirtStack.Reset(Miner()->DirtStack());
    if (m_dirtStack && m_dirtStack->CanReceiveMoreBlock()) StartPickup();
}

void CollectableBlock::StartPickup() {
    if (!m_dirtStack) return;
    // Reserved at take-off, while AddBlock follows on landing, so the stack hears of blocks still
    // in flight.
    m_dirtStack->AllocateBlock();
    m_movingToTarget = true;
    if (m_sprite) m_sprite->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_elapsed = 0.0f;
    SetEnabled(true);
    DisableCollider();
}

void CollectableBlock::OnFrame() {
    if (!m_movingToTarget) return;
    // A stack destroyed mid-flight has nothing to land on: the block just goes back.
    if (!m_dirtStack) {
        m_movingToTarget = false;
        if (m_poolComponent) m_poolComponent->Deactivate();
        return;
    }
    m_elapsed += engine::Time::DeltaTime();
    const float t = std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
    const engine::Vector2 target = m_dirtStack->GetTopStackPosition();
    const float x = m_startPoint.x + t * (target.x - m_startPoint.x);
    // The last term is zero at both ends and highest halfway: with a height of 2 it adds 1.5 at t
    // = 0.25 and 2 at t = 0.5.
    const float y = m_startPoint.y + t * (target.y - m_startPoint.y) + 4.0f * m_arcHeight * t * (1.0f - t);
    GetTransform().SetPosition({x, y, 0.0f});
    if (t < 1.0f) return;
    m_movingToTarget = false;
    m_dirtStack->AddBlock();
    if (m_poolComponent) m_poolComponent->Deactivate();
    engine::Audio::PlaySound(m_collectSound);
}

}  // namespace Orvane::Collectable
