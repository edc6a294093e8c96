#pragma once
// The level's camera: follows the miner inside the map and, after a defeat by the elevator's
// destruction, travels to the elevator and reports its arrival.
// Minimal for now: it keeps the map size, and the travel jumps to the elevator at once and reports
// the arrival at the next frame (also while paused); following comes with the render module.

#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>

class CameraManager : public engine::Component {
public:
    // Called once by the level root before its first frame.
    void InitializeCamera(const Orvane::Environment::EnvironmentGeneratorSO& data);
    // onReached runs once, when the camera has arrived.
    void TravelToElevator(std::function<void()> onReached);

    engine::Vector2 MapSize() const { return m_mapSize; }
    bool IsInitialized() const { return m_initialized; }
    bool IsTravellingToElevator() const { return m_travellingToElevator; }

private:
    engine::Routine ReportArrival(std::function<void()> onReached);

    engine::Vector2 m_mapSize;
    bool m_initialized = false;
    bool m_travellingToElevator = false;
};
