#pragma once
// The miner's upgrade lists and cards, one per level.
// Minimal for now: it records that the level root initialised it; the lists come with the cards.

#include "engine/core/Component.h"

namespace Orvane::Upgrade {

class PlayerUpgradeManager : public engine::Component {
public:
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

}  // namespace Orvane::Upgrade
