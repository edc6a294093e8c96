#pragma once
// The one adapter between the game's events and the analytics service: each operation sends its
// events and writes one log line starting with "[GameAnalyticsEvent] ". The scene name is the
// active scene's at the moment of the call. No state.
// Minimal for now: the level and diamond events; the card choices come with the cards.

#include "src/ui/GameUIManager.h"

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"

#include <optional>
#include <string>

namespace Orvane {

class GameAnalyticsEvent : public engine::Component {
public:
    void StartLevel();
    void CompleteLevel();
    // wave: the number of ended waves (0 during the first one).
    void FailLevel(int wave, GameUI::GameUIManager::GameOverReason reason);
    void DiamondGained(int diamondCount);
    void MetaUpgradeBought(int price, const std::string& upgrade);

    // 0 when the miner died, 1 when the elevator was destroyed, -1 otherwise.
    static int GameOverScore(GameUI::GameUIManager::GameOverReason reason);

private:
    void ProgressionEvent(engine::ProgressionStatus status, std::optional<int> wave, std::optional<int> score);
};

}  // namespace Orvane
