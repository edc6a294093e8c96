#pragma once
// The card menu of level-ups and tower slots: a header, a row of cards made from m_optionPrefab
// in m_optionsContainer (one or two cards sit centred between spacers), and the reroll button of
// the upgrade menus. It knows nothing of pausing: GameUIManager pauses and opens it.
//
// A press goes, in this order: the panel closes (touches released, "b_open" false), the menu's
// callback is taken out and cleared, then called with the card; so a menu answers once, and the
// callback may open the next menu. Choose is that press. A reroll spends one of the run's rerolls
// and has the open menu's manager draw again, replacing only the open menu.
//
// The cards of a menu arrive one after another, m_cardArrivalGap seconds of real time apart (the
// game is paused under the panel), the first at once.

#include "src/data/ChoiceOptionSO.h"
#include "src/ui/UpgradeMenu.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::GameUI {

class ChoiceButton;
class RerollButton;

class ChoicePanel : public engine::Component {
public:
    using OnChose = std::function<void(const ChoiceOptionSO*)>;

    static constexpr float k_oneCardSpacerWidth = 3.0f;
    static constexpr float k_twoCardsSpacerWidth = 1.5f;
    static constexpr float k_defaultCardArrivalGap = 0.12f;

    // The tower-kind menu, every card of m_towerList in order: no menu value.
    void OpenTowerChoiceMenu(OnChose onChose);
    void OpenUpgradeChoiceMenu(const std::vector<const ChoiceOptionUpgradeSO*>& list, UpgradeMenu menu, OnChose onChose);

    bool IsOpen() const { return m_open; }
    // True while the open menu's manager draws again for a reroll.
    bool IsRerolling() const { return m_rerolling; }
    std::optional<UpgradeMenu> Menu() const { return m_upgradeMenu; }
    // The upgrade cards of the open menu (none for the tower-kind menu).
    const std::vector<const ChoiceOptionUpgradeSO*>& Cards() const { return m_cards; }
    // What the open menu shows, in order.
    const std::vector<const ChoiceOptionSO*>& Options() const { return m_options; }
    const std::vector<engine::Ref<ChoiceButton>>& Buttons() const { return m_buttons; }
    // The flexible width of the spacers around the cards; 0 without spacers.
    float SpacerWidth() const { return m_spacerWidth; }
    const std::string& HeaderText() const { return m_headerShown; }
    const std::vector<std::shared_ptr<const ChoiceOptionTowerSO>>& TowerList() const { return m_towerList; }
    RerollButton* GetRerollButton() const { return m_rerollButton.Get(); }
    // How many cards of the open row have been sent in so far.
    size_t ArrivedCount() const { return m_arrived; }
    float CardArrivalGap() const { return m_cardArrivalGap; }
    // Negative or non-number gaps count as 0: every card at once.
    void SetCardArrivalGap(float seconds);

    // The player's pick: closes the panel, then hands the card to the menu's callback.
    void Choose(const ChoiceOptionSO* option);
    // The reroll button's press; nothing on the tower-kind menu, with no reroll left, or when the
    // manager of the open menu cannot be found (then no reroll is spent).
    void Reroll();

    // Fields: m_headerText (Text), m_towerChoiceText ("Tower Choice"), m_skillChoiceText
    // ("Skill Choice"), m_optionsContainer (RectTransform), m_optionPrefab (template with a
    // ChoiceButton), m_towerList (ChoiceOptionTowerSO records), m_rerollButton (RerollButton),
    // m_canvasGroup, m_animator ("b_open"), m_cardArrivalGap (seconds, default 0.12); all optional.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override { m_rerollClick.Reset(); }
    void OnFrame() override;

private:
    void OpenChoiceMenu(const std::string& headerText, const std::vector<const ChoiceOptionSO*>& list, OnChose onChose);
    void DestroyChildren();
    void AddSpacer(float width);
    void SetShown(bool open);
    void SendArrivedCards();

    engine::Ref<engine::Text> m_headerText;
    std::string m_towerChoiceText = "Tower Choice";
    std::string m_skillChoiceText = "Skill Choice";
    engine::Ref<engine::RectTransform> m_optionsContainer;
    std::shared_ptr<const engine::ObjectTemplate> m_optionPrefab;
    std::vector<std::shared_ptr<const ChoiceOptionTowerSO>> m_towerList;
    engine::Ref<RerollButton> m_rerollButton;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    OnChose m_onChose;
    std::optional<UpgradeMenu> m_upgradeMenu;
    engine::Ref<engine::Animator> m_animator;

    bool m_open = false;
    bool m_rerolling = false;
    std::vector<const ChoiceOptionUpgradeSO*> m_cards;
    std::vector<const ChoiceOptionSO*> m_options;
    std::vector<engine::Ref<ChoiceButton>> m_buttons;
    std::vector<engine::Subscription> m_cardSubscriptions;
    engine::Subscription m_rerollClick;
    float m_spacerWidth = 0.0f;
    std::string m_headerShown;
    float m_cardArrivalGap = k_defaultCardArrivalGap;
    float m_sinceOpened = 0.0f;
    size_t m_arrived = 0;
};

}  // namespace Orvane::GameUI
