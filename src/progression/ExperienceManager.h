#pragma once
// The miner's experience and run level within a level.
// Minimal for now: it records that the level root initialised it and offers the level-up
// notification (the new level) that the miner's upgrade manager listens to.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane::Experience {

class ExperienceManager : public engine::Component {
public:
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    engine::Event<int> LevelUp;

private:
    bool m_initialized = false;
};

}  // namespace Orvane::Experience
