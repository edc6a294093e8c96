#pragma once
// The level's camera: follows the miner smoothly after all movement of each frame while keeping
// the view inside the map, tells where the view's corners and the ring of cells just outside it
// lie and whether a sprite is on screen, and after a defeat by the elevator's destruction travels
// to the elevator on real time and reports its arrival. It also holds the two highlight effects
// that the card menus switch on and off.
//
// Fields: "m_interpolationSpeed" (1, the follow rate per second), "m_distanceToPlayer" (10, the
// camera's distance behind the followed object along z), "m_offset" ([0, 1], the view centre
// from the followed object), "m_playerVFX" and "m_towerVFX" ({"object": "..."} or null),
// "m_unscaledDeltaTime" (false: the follow runs on game time and stops during a pause).
//
// The follow is a rate, not an easing: a frame time × rate above 1 overshoots the target, as tuned.
// The travel reports its arrival only once the view centre comes within |m_offset| + 0.001 of the
// elevator, so a level must place its elevator where the map's clamp lets the view get there.

#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

class CameraManager : public engine::Component {
public:
    static constexpr float k_arrivalCheckInterval = 0.1f;  // real seconds
    static constexpr float k_arrivalTolerance = 0.001f;

    void LoadFields(const engine::FieldReader& fields) override;

    // Called once by the level root before its first frame: takes the camera on this object and
    // the miner as target, and puts the camera on the miner at once.
    void InitializeCamera(const Orvane::Environment::EnvironmentGeneratorSO& data);
    // Follows the elevator from now on, on real time at a third of the speed; onReached (may be
    // empty) runs once, on arrival.
    void TravelToElevator(std::function<void()> onReached);

    engine::Camera* Camera() const { return m_camera.Get(); }
    void SetPlayPlayerVFX(bool active);
    void SetPlayTowerVFX(bool active);

    // The view's corners at z 0.
    void GetCameraBounds(engine::Vector3& topLeft, engine::Vector3& topRight, engine::Vector3& bottomLeft,
                         engine::Vector3& bottomRight) const;
    // The centres of the corner cells of the ring just outside the cells the view touches.
    void GetSpawnBounds(engine::Vector3& topLeft, engine::Vector3& topRight, engine::Vector3& bottomLeft,
                        engine::Vector3& bottomRight) const;
    // Whether the sprite's bounds touch the view (touching edges count).
    bool IsWithinCameraBound(const engine::SpriteRenderer& sprite) const;
    // The position keeps the view inside the map; on a map smaller than the view its left (lower)
    // edge sits on the map's edge.
    engine::Vector3 ClampCameraPosition(engine::Vector3 desired) const;

    engine::Vector2 MapSize() const { return m_mapSize; }
    bool IsInitialized() const { return m_initialized; }
    bool IsTravellingToElevator() const { return m_travellingToElevator; }
    float InterpolationSpeed() const { return m_interpolationSpeed; }
    void SetInterpolationSpeed(float speed) { m_interpolationSpeed = speed; }
    engine::Vector2 Offset() const { return m_offset; }
    float DistanceToPlayer() const { return m_distanceToPlayer; }
    engine::SceneObject* Target() const { return m_target.Get(); }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    engine::Routine WaitForArrival(std::function<void()> onReached);

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::SceneObject> m_target;
    engine::Vector2 m_mapSize;
    float m_interpolationSpeed = 1.0f;
    float m_distanceToPlayer = 10.0f;
    engine::Vector2 m_offset{0.0f, 1.0f};
    engine::Ref<engine::SceneObject> m_playerVFX;
    engine::Ref<engine::SceneObject> m_towerVFX;
    bool m_unscaledDeltaTime = false;

    bool m_initialized = false;
    bool m_travellingToElevator = false;
};
