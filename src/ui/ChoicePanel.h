#pragma once
// The card menu of level-ups and tower slots. Minimal for now: it remembers which menu is open
// and the callback of the pick; the cards, their drawing and the reroll come with the panel.
// Choose stands in for the player's press on a card.

#include "src/data/ChoiceOptionSO.h"
#include "src/ui/UpgradeMenu.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane::GameUI {

class ChoicePanel : public engine::Component {
public:
    using OnChose = std::function<void(const ChoiceOptionSO*)>;

    // The tower-kind menu: no menu value.
    void OpenTowerChoiceMenu(OnChose onChose);
    void OpenUpgradeChoiceMenu(const std::vector<const ChoiceOptionUpgradeSO*>& list, UpgradeMenu menu, OnChose onChose);

    bool IsOpen() const { return m_open; }
    std::optional<UpgradeMenu> Menu() const { return m_upgradeMenu; }
    const std::vector<const ChoiceOptionUpgradeSO*>& Cards() const { return m_cards; }
    // The player's pick: closes the panel, then hands the card to the menu's callback.
    void Choose(const ChoiceOptionSO* option);

private:
    bool m_open = false;
    std::optional<UpgradeMenu> m_upgradeMenu;
    std::vector<const ChoiceOptionUpgradeSO*> m_cards;
    OnChose m_onChose;
};

}  // namespace Orvane::GameUI
