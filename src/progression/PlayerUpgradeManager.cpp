#include "src/progression/PlayerUpgradeManager.h"

#include "engine/core/Log.h"

namespace Orvane::Upgrade {

void PlayerUpgradeManager::Initialize() {
    m_initialized = true;
    engine::Log::Info("Player upgrades initialised");
}

}  // namespace Orvane::Upgrade
