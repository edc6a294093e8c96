#pragma once
// The counters of one run: monsters defeated, diamonds collected, game time spent, and the card
// rerolls available and left. The level root adds it to its own object and initialises it at
// once; everybody reaches it through GameSceneManager::Instance()->GameStatsManager().
//
// Diamonds are counted when their block breaks but shown only when the flying diamond reaches the
// counter (RefreshDiamondCollectedDisplay), so the display lags the count while diamonds fly.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Orvane {

class GameStatsManager : public engine::Component {
public:
    // Time, monsters and diamonds to 0; both reroll counters from the bought Reroll meta-upgrade,
    // fraction dropped toward zero (a value beyond the 32-bit range is held at its end first).
    void Initialize();

    // The reroll count that a meta value gives.
    static int32_t RerollCountOf(float metaValue);

    int32_t MonsterDefeated() const { return m_monsterDefeated; }
    int32_t DiamondCollected() const { return m_diamondCollected; }
    float TimeSpent() const { return m_timeSpent; }
    int32_t InitialReroll() const { return m_initialReroll; }
    int32_t RerollLeft() const { return m_rerollLeft; }
    bool IsInitialized() const { return m_initialized; }

    // One more defeated monster, then MonsterDefeatedChanged with the new count.
    void IncMonsterDefeated();
    // Counts at once, without notifying.
    void AddDiamondCollected(int32_t amount);
    // DiamondCollectedChanged with the current count.
    void RefreshDiamondCollectedDisplay();
    // No lower bound: the choice panel only rerolls while RerollLeft() > 0.
    void ConsumeReroll();

    engine::Event<int> MonsterDefeatedChanged;
    engine::Event<int> DiamondCollectedChanged;

protected:
    // Game time: a paused game (time scale 0) adds nothing.
    void OnFrame() override;

private:
    int32_t m_monsterDefeated = 0;
    int32_t m_diamondCollected = 0;
    float m_timeSpent = 0.0f;
    int32_t m_initialReroll = 0;
    int32_t m_rerollLeft = 0;
    bool m_initialized = false;
};

}  // namespace Orvane
