#include "src/core/CameraManager.h"

#include "src/core/GameSceneManager.h"
#include "src/defences/Elevator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void CameraManager::InitializeCamera(const Orvane::Environment::EnvironmentGeneratorSO& data) {
    m_mapSize = {static_cast<float>(data.Width), static_cast<float>(data.Height)};
    m_initialized = true;
    engine::Log::Info("Camera initialised on a {} x {} map", data.Width, data.Height);
}

void CameraManager::TravelToElevator(std::function<void()> onReached) {
    m_travellingToElevator = true;
    if (const Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance())
        if (const auto* elevator = root->Elevator()) {
            const engine::Vector3 target = elevator->GetTransform().Position();
            GetTransform().SetPosition({target.x, target.y, GetTransform().Position().z});
        }
    StartRoutine(ReportArrival(std::move(onReached)));
}

engine::Routine CameraManager::ReportArrival(std::function<void()> onReached) {
    co_await engine::NextFrame{};
    if (onReached) onReached();
}
