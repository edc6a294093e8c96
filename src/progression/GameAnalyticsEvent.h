#pragma once
// The one adapter between the game's events and the analytics service: each operation sends its
// events and writes one log line starting with "[GameAnalyticsEvent] ". The scene name is the
// active scene's at the moment of the call. No state.

#include "src/ui/GameUIManager.h"

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"

#include <optional>
#include <string>
#include <string_view>

struct ChoiceOptionPlayerUpgradeSO;
struct ChoiceOptionTowerSO;
struct ChoiceOptionTowerUpgradeSO;

namespace Orvane {

class GameAnalyticsEvent : public engine::Component {
public:
    void StartLevel();
    void CompleteLevel();
    // wave: the number of ended waves (0 during the first one).
    void FailLevel(int wave, GameUI::GameUIManager::GameOverReason reason);
    void DiamondGained(int diamondCount);
    void MetaUpgradeBought(int price, const std::string& upgrade);
    // A card picked: a tower kind in a slot's menu, or a level of an upgrade (value: its index from
    // 0 in the upgrade's list).
    void BuildTower(const ChoiceOptionTowerSO& choice);
    void PlayerUpgrade(const ChoiceOptionPlayerUpgradeSO& choice, int value);
    void TowerUpgrade(const ChoiceOptionTowerUpgradeSO& choice, int value);

    // 0 when the miner died, 1 when the elevator was destroyed, -1 otherwise.
    static int GameOverScore(GameUI::GameUIManager::GameOverReason reason);

private:
    void ProgressionEvent(engine::ProgressionStatus status, std::optional<int> wave, std::optional<int> score);
    // Sends "label:name" with the name cut to 16 characters (never inside one), no value; the log
    // line has the whole name and the value when given.
    void Choice(std::string_view eventNameLabel, const std::string& valueName, std::optional<float> value);
};

}  // namespace Orvane
