#include "src/progression/ExperienceManager.h"

#include "engine/core/Log.h"

namespace Orvane::Experience {

void ExperienceManager::Initialize() {
    m_initialized = true;
    engine::Log::Info("Experience initialised");
}

}  // namespace Orvane::Experience
