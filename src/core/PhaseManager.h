#pragma once
// The level's phase machine: mining and invasion phases, and the count of ended waves.
// Minimal for now: no phase track yet, so no wave has ended; a phase starts only when asked.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Orvane::PhaseAlternation {

enum class Phase : int32_t { MiningPhase = 0, InvasionPhase = 1 };

class PhaseManager : public engine::Component {
public:
    // Raised after every phase change with the new phase (nothing raises it until the phase track).
    engine::Event<Phase> PhaseChanged;

    // 0-based index of the current or next wave, that is the number of waves ended.
    int32_t CurrentInvasionIndex() const { return m_currentInvasionIndex; }

    Phase CurrentPhase() const { return m_currentPhase; }

    // A phase clip begins: a phase other than the current one is taken and announced.
    void StartPhase(Phase newPhase) {
        if (newPhase == m_currentPhase) return;
        m_currentPhase = newPhase;
        PhaseChanged.Raise(m_currentPhase);
    }

private:
    Phase m_currentPhase = Phase::MiningPhase;
    int32_t m_currentInvasionIndex = 0;
};

}  // namespace Orvane::PhaseAlternation
