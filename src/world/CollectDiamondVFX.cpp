/*
 * Flies a pooled effect towards a rectangle of the interface and then returns it to its pool.
 * PoolElementStart picks the target and switches the frames on, OnFrame recomputes the target's
 * world position and takes one step, and Arrive ends the flight and refreshes the diamond display.
 * A target or camera lost in mid-flight ends it the same way.
 */
#include "src/world/CollectDiamondVFX.h"

#include "src/core/CameraManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/PoolComponent.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"


namespace Orvane::Pool {

void CollectDiamondVFX::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_poolComponent", m_poolComponent);
    f.Read("m_particleSystem", m_particleSystem);
    f.Read("m_speed", m_speed);
}

void CollectDiamondVFX::PoolElementStart() {
    if (m_particleSystem) m_particleSystem->Play();
    GameSceneManager* root = GameSceneManager::Instance();
    // Set again on each start, so a missing interface also clears the target left from the last
    // flight.
    m_targetPosition.Reset(root && root->GameUI() ? root->GameUI()->DiamondCountUI() : nullptr);
    SetEnabled(true);
}

void CollectDiamondVFX::PoolElementEnd() {
    if (m_particleSystem) m_particleSystem->Stop();
}

std::optional<engine::Vector3> CollectDiamondVFX::TargetWorldPosition() const {
    GameSceneManager* root = GameSceneManager::Instance();
    engine::Camera* camera = root && root->CameraManager() ? root->CameraManager()->Camera() : nullptr;
    if (!m_targetPosition || !camera) return std::nullopt;
    engine::Vector3 centre{};
    // A quarter of each of the rectangle's four corners adds up to its centre.
    for (const engine::Vector3& corner : m_targetPosition->WorldCorners()) centre += corner * 0.25f;
    engine::Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    // The effect flies in the drawing plane; the camera's depth is not a place to reach.
    world.z = GetTransform().Position().z;
    return world;
}

void CollectDiamondVFX::OnFrame() {
    const std::optional<engine::Vector3> target = TargetWorldPosition();
    if (!target) {
        Arrive();
        return;
    }
    const engine::Vector3 p = GetTransform().Position();
    const engine::Vector3 v = *target - p;
    const float length = v.Magnitude();
    const float step = m_speed * engine::Time::DeltaTime();
    // Ending here avoids overshooting the target: at speed 13 a frame of 0.02 s gives a step of
    // 0.26, so from 0.2 away the effect arrives.
    if (length < step) {
        Arrive();
        return;
    }
    GetTransform().SetPosition(p + v.Normalized() * step);
}

void CollectDiamondVFX::Arrive() {
    SetEnabled(false);
    if (m_poolComponent) m_poolComponent->Deactivate();
    GameSceneManager* root = GameSceneManager::Instance();
    if (root && root->GameStatsManager()) root->GameStatsManager()->RefreshDiamondCollectedDisplay();
}

}  // namespace Orvane::Pool
