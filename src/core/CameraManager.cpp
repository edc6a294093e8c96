/*
 * Moves the camera towards a target each late frame and answers questions about what it sees.
 * InitializeCamera must run first: it supplies the camera, the target and the map size that the
 * follow and the clamp work from. OnLateFrame then closes part of the gap to the clamped target
 * position. TravelToElevator reuses that same follow by swapping the target, rate and clock, while
 * a routine watches for the arrival. The corner and visibility queries share one flattened view
 * box.
 */
#include "src/core/CameraManager.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/defences/Elevator.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"

#include <cmath>

namespace {

// What the camera sees, flattened onto z 0; without a camera, the point under `position`. The
// level's camera never turns, so the view box has the view's own corners.
engine::Bounds ViewOnPlane(const engine::Camera* camera, engine::Vector3 position) {
    engine::Bounds view = camera ? camera->ViewBounds() : engine::Bounds::FromPoint(position);
    view.min.z = 0.0f;
    view.max.z = 0.0f;
    return view;
}

}  // namespace

void CameraManager::LoadFields(const engine::FieldReader& fields) {
    fields.Read("m_interpolationSpeed", m_interpolationSpeed);
    fields.Read("m_distanceToPlayer", m_distanceToPlayer);
    fields.Read("m_offset", m_offset);
    fields.Read("m_playerVFX", m_playerVFX);
    fields.Read("m_towerVFX", m_towerVFX);
    fields.Read("m_unscaledDeltaTime", m_unscaledDeltaTime);
}

void CameraManager::OnCreated() {
    SetPlayPlayerVFX(false);
    SetPlayTowerVFX(false);
}

void CameraManager::SetPlayPlayerVFX(bool active) {
    if (auto* vfx = m_playerVFX.Get()) vfx->SetActive(active);
}

void CameraManager::SetPlayTowerVFX(bool active) {
    if (auto* vfx = m_towerVFX.Get()) vfx->SetActive(active);
}

void CameraManager::InitializeCamera(const Orvane::Environment::EnvironmentGeneratorSO& data) {
    m_camera.Reset(GetComponent<engine::Camera>());
    // Cleared first, so that without a level or a miner no target is left and OnLateFrame leaves
    // the camera where it is.
    m_target.Reset(nullptr);
    if (const Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance())
        if (auto* player = root->Player()) m_target.Reset(&player->GetObject());
    m_mapSize = {static_cast<float>(data.Width), static_cast<float>(data.Height)};

    if (const engine::SceneObject* target = m_target.Get()) {
        const engine::Vector3 p = target->GetTransform().Position();
        // This first placement is not clamped; the late frames then draw the camera to the clamped
        // position.
        GetTransform().SetPosition({p.x + m_offset.x, p.y + m_offset.y, p.z - m_distanceToPlayer});
    }
    if (engine::Camera* camera = m_camera.Get()) {
        // The visible depth reaches 10 units either side of the followed object's z, so anything
        // further off along z is cut away.
        camera->SetNearClipPlane(m_distanceToPlayer - 10.0f);
        camera->SetFarClipPlane(m_distanceToPlayer + 10.0f);
    }
    m_initialized = true;
    engine::Log::Info("Camera initialised on a {} x {} map", data.Width, data.Height);
}

engine::Vector3 CameraManager::ClampCameraPosition(engine::Vector3 desired) const {
    const engine::Camera* camera = m_camera.Get();
    if (!camera) return desired;
    // The orthographic size is half the view's height, so w and h are the distances from the
    // view's centre to its edges. The map spans 0 to m_mapSize: with h 5 and an aspect of 1.6, w
    // is 8 and on a map 40 wide x stays within 8 to 32.
    const float h = camera->OrthographicSize();
    const float w = h * camera->Aspect();
    if (desired.x < w) desired.x = w;
    else if (desired.x > m_mapSize.x - w) desired.x = m_mapSize.x - w;
    if (desired.y < h) desired.y = h;
    else if (desired.y > m_mapSize.y - h) desired.y = m_mapSize.y - h;
    return desired;
}

void CameraManager::OnLateFrame() {
    const engine::SceneObject* target = m_target.Get();
    if (!target) return;
    const engine::Vector3 p = target->GetTransform().Position();
    const engine::Vector3 desired =
        ClampCameraPosition({p.x + m_offset.x, p.y + m_offset.y, p.z - m_distanceToPlayer});
    const float frameTime = m_unscaledDeltaTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // The share of the remaining gap covered this frame: 0.02 s at a rate of 5 gives a tenth, so
    // the camera slows as it gets near.
    const float t = frameTime * m_interpolationSpeed;
    const engine::Vector3 current = GetTransform().Position();
    GetTransform().SetPosition(current + (desired - current) * t);
}

void CameraManager::GetCameraBounds(engine::Vector3& topLeft, engine::Vector3& topRight, engine::Vector3& bottomLeft,
                                    engine::Vector3& bottomRight) const {
    // Without a camera all four corners fall on the point under this object.
    const engine::Bounds view = ViewOnPlane(m_camera.Get(), GetTransform().Position());
    bottomLeft = view.min;
    topLeft = {view.min.x, view.max.y, 0.0f};
    topRight = view.max;
    bottomRight = {view.max.x, view.min.y, 0.0f};
}

void CameraManager::GetSpawnBounds(engine::Vector3& topLeft, engine::Vector3& topRight, engine::Vector3& bottomLeft,
                                   engine::Vector3& bottomRight) const {
    engine::Vector3 viewTopLeft, viewTopRight, viewBottomLeft, viewBottomRight;
    GetCameraBounds(viewTopLeft, viewTopRight, viewBottomLeft, viewBottomRight);
    // Rounding outwards and adding half a cell lands on cell centres: a view from x 3.2 to 12.7
    // gives 2.5 and 13.5, the centres of cells 2 and 13.
    topLeft = {std::floor(viewTopLeft.x) - 0.5f, std::ceil(viewTopLeft.y) + 0.5f, 0.0f};
    topRight = {std::ceil(viewTopRight.x) + 0.5f, std::ceil(viewTopRight.y) + 0.5f, 0.0f};
    bottomLeft = {std::floor(viewBottomLeft.x) - 0.5f, std::floor(viewBottomLeft.y) - 0.5f, 0.0f};
    bottomRight = {std::ceil(viewBottomRight.x) + 0.5f, std::floor(viewBottomRight.y) - 0.5f, 0.0f};
}

bool CameraManager::IsWithinCameraBound(const engine::SpriteRenderer& sprite) const {
    return ViewOnPlane(m_camera.Get(), GetTransform().Position()).Intersects(sprite.WorldBounds());
}

void CameraManager::TravelToElevator(std::function<void()> onReached) {
    m_travellingToElevator = true;
    m_target.Reset(nullptr);
    if (const Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance())
        if (auto* elevator = root->Elevator()) m_target.Reset(&elevator->GetObject());
    // The rate is changed in place and not restored on arrival, so each further call would slow
    // the follow again: 6 becomes 2, then 2/3.
    m_interpolationSpeed /= 3.0f;
    m_unscaledDeltaTime = true;
    StartRoutine(WaitForArrival(std::move(onReached)));
}

// onReached is taken by value because the routine outlives the call that started it and needs its
// own copy.
engine::Routine CameraManager::WaitForArrival(std::function<void()> onReached) {
    while (true) {
        co_await engine::RealSeconds{k_arrivalCheckInterval};
        const engine::SceneObject* target = m_target.Get();
        // While there is no target the routine keeps checking, and onReached does not run.
        if (!target) continue;
        const engine::Vector3 camera = GetTransform().Position();
        const engine::Vector3 elevator = target->GetTransform().Position();
        const float distance = std::hypot(camera.x - elevator.x, camera.y - elevator.y);
        // The camera settles m_offset away from the elevator, so the distance tends to the
        // offset's length, not to 0. The tolerance is needed because the follow only closes in on
        // that point: with an offset of {0, 1}, arrival counts below 1.001.
        if (distance < std::hypot(m_offset.x, m_offset.y) + k_arrivalTolerance) {
            if (onReached) onReached();
            co_return;
        }
    }
}
