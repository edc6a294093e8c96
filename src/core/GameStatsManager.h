#pragma once
// The counters of one run. The level root adds it to its own object and initialises it at once.
// Minimal for now: the run's diamonds and the rerolls; the other counters come with the interface.

#include "engine/core/Component.h"

#include <cstdint>

namespace Orvane {

class GameStatsManager : public engine::Component {
public:
    // Diamonds to 0; the rerolls from the bought meta-upgrades of the level (fraction dropped).
    void Initialize();

    int32_t DiamondCollected() const { return m_diamondCollected; }
    void AddDiamondCollected(int32_t amount);
    int32_t InitialReroll() const { return m_initialReroll; }
    int32_t RerollLeft() const { return m_rerollLeft; }
    bool IsInitialized() const { return m_initialized; }

private:
    int32_t m_diamondCollected = 0;
    int32_t m_initialReroll = 0;
    int32_t m_rerollLeft = 0;
    bool m_initialized = false;
};

}  // namespace Orvane
