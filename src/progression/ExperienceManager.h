#pragma once
// The miner's experience and run level within a level.
// Minimal for now: it records that the level root initialised it.

#include "engine/core/Component.h"

namespace Orvane::Experience {

class ExperienceManager : public engine::Component {
public:
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

}  // namespace Orvane::Experience
