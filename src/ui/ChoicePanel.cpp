/*
 * Both kinds of menu go through OpenChoiceMenu, which empties the row, stores the callback and the
 * options, and builds one ChoiceButton per option. OnFrame then lets the cards in by elapsed real
 * time, and a card's event leads to Choose, which closes the panel and answers the callback.
 * m_upgradeMenu is set before the row is built: it tells the reroll button whether it applies and
 * tells Reroll which manager draws again. m_open is the state that Choose and Reroll check before
 * they act.
 */
#include "src/ui/ChoicePanel.h"

#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/defences/AbstractTower.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/ui/ChoiceButton.h"
#include "src/ui/RerollButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"

#include <cmath>
#include <utility>

namespace Orvane::GameUI {
namespace {

// The manager of the tower tagged as being upgraded; null when no tower carries the tag.
Orvane::Upgrade::TowerUpgradeManager* UpgradingTowerManager() {
    using Orvane::Upgrade::TowerUpgradeManager;
    engine::SceneObject* tagged = engine::SceneManager::FindWithTag(TowerUpgradeManager::k_upgradingTowerTag);
    if (!tagged) return nullptr;
    // The tower's own manager comes first; the search below covers a tagged object without a
    // tower, or a tower that has no manager to give.
    if (auto* tower = tagged->GetComponentInChildren<Orvane::Construction::Tower::AbstractTower>())
        if (TowerUpgradeManager* manager = tower->UpgradeManager()) return manager;
    return tagged->GetComponentInChildren<TowerUpgradeManager>();
}

}  // namespace

void ChoicePanel::LoadFields(const engine::FieldReader& f) {
    f.Read("m_headerText", m_headerText);
    f.Read("m_towerChoiceText", m_towerChoiceText);
    f.Read("m_skillChoiceText", m_skillChoiceText);
    f.Read("m_optionsContainer", m_optionsContainer);
    f.Read("m_optionPrefab", m_optionPrefab);
    f.Read("m_towerList", m_towerList);
    // Null entries are reported here by index, because OpenTowerChoiceMenu passes each entry on
    // without checking it.
    for (size_t i = 0; i < m_towerList.size(); ++i)
        if (!m_towerList[i]) f.Fail("m_towerList", "entry " + std::to_string(i) + " names no tower card");
    f.Read("m_rerollButton", m_rerollButton);
    f.Read("m_canvasGroup", m_canvasGroup);
    f.Read("m_animator", m_animator);
    // Read into a local so that a loaded gap passes through the same check as one set from code.
    float gap = m_cardArrivalGap;
    f.Read("m_cardArrivalGap", gap);
    SetCardArrivalGap(gap);
}

// Infinity also becomes 0: the first card's due time would be 0 times infinity, which is not a
// number, so its comparison would fail and no card would ever arrive.
void ChoicePanel::SetCardArrivalGap(float seconds) { m_cardArrivalGap = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

void ChoicePanel::OnCreated() {
    // Hidden until a menu opens: touches go through to the level.
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) group->SetBlocksRaycasts(false);
    if (RerollButton* reroll = m_rerollButton.Get()) {
        reroll->RefreshRerollButton(false);
        if (engine::Button* button = reroll->GetButton()) m_rerollClick = button->Clicked.Subscribe([this] { Reroll(); });
    }
}

void ChoicePanel::OpenTowerChoiceMenu(OnChose onChose) {
    // Cleared before the row is built, since OpenChoiceMenu reads it for the reroll button; while
    // it is empty, Reroll does nothing.
    m_upgradeMenu.reset();
    m_cards.clear();
    std::vector<const ChoiceOptionSO*> list;
    for (const auto& tower : m_towerList) list.push_back(tower.get());
    OpenChoiceMenu(m_towerChoiceText, list, std::move(onChose));
}

void ChoicePanel::OpenUpgradeChoiceMenu(const std::vector<const ChoiceOptionUpgradeSO*>& list, UpgradeMenu menu,
                                        OnChose onChose) {
    m_upgradeMenu = menu;
    m_cards = list;
    // A vector of derived pointers does not convert to a vector of base pointers, so the list is
    // copied element by element, in the same order.
    OpenChoiceMenu(m_skillChoiceText, std::vector<const ChoiceOptionSO*>(list.begin(), list.end()), std::move(onChose));
}

// Opening over a menu that is still open replaces its callback without calling it.
void ChoicePanel::OpenChoiceMenu(const std::string& headerText, const std::vector<const ChoiceOptionSO*>& list,
                                 OnChose onChose) {
    DestroyChildren();
    SetShown(true);
    m_headerShown = headerText;
    if (engine::Text* header = m_headerText.Get()) header->SetText(headerText);
    m_onChose = std::move(onChose);
    m_options = list;

    const size_t count = list.size();
    // One card gets a spacer of 3.0 on each side, two cards get 1.5 on each side; an empty list or
    // three or more cards get none.
    m_spacerWidth = count == 1 ? k_oneCardSpacerWidth : count == 2 ? k_twoCardsSpacerWidth : 0.0f;
    if (m_spacerWidth > 0.0f) AddSpacer(m_spacerWidth);
    engine::RectTransform* container = m_optionsContainer.Get();
    if (container && m_optionPrefab) {
        for (const ChoiceOptionSO* option : list) {
            engine::SceneObject& card = m_optionPrefab->Instantiate(container->GetObject());
            ChoiceButton* button = card.GetComponentInChildren<ChoiceButton>(true);
            // A card skipped here has no entry in m_buttons, so indexes into m_buttons and
            // m_options match only when no card was skipped.
            if (!button) {
                engine::Log::Error("ChoicePanel: the card template has no ChoiceButton");
                continue;
            }
            button->InitializeButton(option);
            m_cardSubscriptions.push_back(
                button->ChoiceOptionSelected.Subscribe([this](const ChoiceOptionSO* selected) { Choose(selected); }));
            m_buttons.emplace_back(button);
        }
    }
    if (m_spacerWidth > 0.0f) AddSpacer(m_spacerWidth);
    // The clock restarts for each row, so the call below sends the first card in without waiting
    // for a frame: 0 times the gap is 0.
    m_sinceOpened = 0.0f;
    m_arrived = 0;
    SendArrivedCards();
    if (RerollButton* reroll = m_rerollButton.Get()) reroll->RefreshRerollButton(m_upgradeMenu.has_value());
}

void ChoicePanel::OnFrame() {
    if (m_arrived >= m_buttons.size()) return;
    // Real time: the card menu pauses the game.
    m_sinceOpened += engine::Time::UnscaledDeltaTime();
    SendArrivedCards();
}

void ChoicePanel::SendArrivedCards() {
    // Card i is due at i times the gap. With a gap of 0.12, a long frame that takes the clock from
    // 0.10 to 0.30 sends cards 1 and 2 together. A card that no longer exists is still counted, so
    // it cannot hold up those after it.
    while (m_arrived < m_buttons.size() && static_cast<float>(m_arrived) * m_cardArrivalGap <= m_sinceOpened) {
        if (ChoiceButton* button = m_buttons[m_arrived].Get()) button->Arrive();
        ++m_arrived;
    }
}

void ChoicePanel::DestroyChildren() {
    m_arrived = 0;
    m_buttons.clear();
    m_cardSubscriptions.clear();
    engine::RectTransform* container = m_optionsContainer.Get();
    if (!container) return;
    engine::SceneObject& row = container->GetObject();
    // Runs from the last child to the first, so the remaining indexes stay valid even if a child
    // leaves the row at once.
    for (size_t i = row.ChildCount(); i > 0; --i) {
        engine::SceneObject& child = row.Child(i - 1);
        // Gone at the end of the frame; out of the row's layout at once.
        child.SetActive(false);
        child.Destroy();
    }
}

void ChoicePanel::AddSpacer(float width) {
    engine::RectTransform* container = m_optionsContainer.Get();
    if (!container) return;
    engine::SceneObject& spacer = container->GetObject().CreateChild("Spacer");
    spacer.AddComponent<engine::RectTransform>();
    spacer.AddComponent<engine::LayoutElement>().SetFlexibleWidth(width);
}

void ChoicePanel::SetShown(bool open) {
    m_open = open;
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) group->SetBlocksRaycasts(open);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("b_open", open);
}

void ChoicePanel::Choose(const ChoiceOptionSO* option) {
    // The cards stay in the row after closing, until the next menu opens, so a second press can
    // still get here and must not answer again.
    if (!m_open) return;
    SetShown(false);
    // Taken out first: the callback may open the next menu.
    OnChose onChose = std::exchange(m_onChose, nullptr);
    if (onChose) onChose(option);
}

void ChoicePanel::Reroll() {
    const GameSceneManager* root = GameSceneManager::Instance();
    Orvane::GameStatsManager* stats = root ? root->GameStatsManager() : nullptr;
    // Everything that can refuse a reroll is checked before ConsumeReroll, so a refused press
    // costs nothing.
    if (!m_open || !m_upgradeMenu || !stats || stats->RerollLeft() <= 0) return;
    Orvane::Upgrade::PlayerUpgradeManager* player = nullptr;
    Orvane::Upgrade::TowerUpgradeManager* tower = nullptr;
    if (*m_upgradeMenu == UpgradeMenu::PlayerUpgrade) player = root->PlayerUpgradeManager();
    else tower = UpgradingTowerManager();
    if (!player && !tower) return;  // nobody to draw again: the reroll is kept
    stats->ConsumeReroll();
    m_rerolling = true;
    if (player) player->Reroll();
    else tower->Reroll();
    m_rerolling = false;
}

}  // namespace Orvane::GameUI
