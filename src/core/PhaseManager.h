#pragma once
// The level's phase machine: mining and invasion phases, and the count of ended waves.
// Minimal for now: no phase track yet, so no wave has ended.

#include "engine/core/Component.h"

#include <cstdint>

namespace Orvane::PhaseAlternation {

class PhaseManager : public engine::Component {
public:
    // 0-based index of the current or next wave, that is the number of waves ended.
    int32_t CurrentInvasionIndex() const { return m_currentInvasionIndex; }

private:
    int32_t m_currentInvasionIndex = 0;
};

}  // namespace Orvane::PhaseAlternation
