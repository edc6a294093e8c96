#include "src/ui/ChoicePanel.h"

#include <utility>

namespace Orvane::GameUI {

void ChoicePanel::OpenTowerChoiceMenu(OnChose onChose) {
    m_upgradeMenu.reset();
    m_cards.clear();
    m_onChose = std::move(onChose);
    m_open = true;
}

void ChoicePanel::OpenUpgradeChoiceMenu(const std::vector<const ChoiceOptionUpgradeSO*>& list, UpgradeMenu menu,
                                        OnChose onChose) {
    m_upgradeMenu = menu;
    m_cards = list;
    m_onChose = std::move(onChose);
    m_open = true;
}

void ChoicePanel::Choose(const ChoiceOptionSO* option) {
    if (!m_open) return;
    m_open = false;
    // Taken out first: the callback may open the next menu.
    OnChose onChose = std::exchange(m_onChose, nullptr);
    if (onChose) onChose(option);
}

}  // namespace Orvane::GameUI
