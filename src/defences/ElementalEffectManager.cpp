#include "src/defences/ElementalEffectManager.h"

#include "engine/core/Log.h"

namespace Orvane::Elements {

void ElementalEffectManager::Initialize() {
    m_initialized = true;
    engine::Log::Info("Elemental effects initialised");
}

}  // namespace Orvane::Elements
