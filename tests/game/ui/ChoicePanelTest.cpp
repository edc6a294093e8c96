// The shipped choice panel: one or two cards sit between spacers, the header of each menu, the
// backgrounds by rarity and the star rows, the order of a press (panel closed, callback cleared,
// then called; a second press does nothing), and the reroll button's three faces.

#include "game/progression/UpgradeTestSupport.h"

#include "src/core/GameStatsManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"
#include "src/ui/ChoiceButton.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/RerollButton.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;
using Orvane::GameUI::ChoiceButton;
using Orvane::GameUI::ChoicePanel;
using Orvane::GameUI::GameUIManager;
using Orvane::GameUI::UpgradeMenu;

class ShippedChoicePanel : public UpgradeTest {
protected:
    GameUIManager& Load() {
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        Step();
        return *root.GameUI();
    }
    ChoicePanel& Panel() { return *Orvane::GameSceneManager::Instance()->GameUI()->GetChoicePanel(); }
    const UpgradeList& List(PlayerUpgradeEnumList kind) { return *PlayerUpgradeManager::LevelList(kind); }
    const ChoiceOptionUpgradeSO* NextCard(PlayerUpgradeEnumList kind) { return List(kind).GetNextUpgradeChoice(); }
};

struct SpacerCase {
    size_t cards;
    float spacer;
};

class CardRow : public ShippedChoicePanel, public ::testing::WithParamInterface<SpacerCase> {};

TEST_P(CardRow, OneOrTwoCardsSitBetweenSpacers) {
    GameUIManager& ui = Load();
    const std::vector<const ChoiceOptionUpgradeSO*> all{NextCard(PlayerUpgradeEnumList::Player_MoveSpeed),
                                                        NextCard(PlayerUpgradeEnumList::Player_PickaxeStrength),
                                                        NextCard(PlayerUpgradeEnumList::Player_CarryingCapacity)};
    ui.OpenUpgradeChoice({all.begin(), all.begin() + static_cast<long>(GetParam().cards)}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_FLOAT_EQ(Panel().SpacerWidth(), GetParam().spacer);
    ASSERT_EQ(Panel().Buttons().size(), GetParam().cards);
    const engine::SceneObject& row = *Panel().Buttons().front()->GetObject().Parent();
    std::vector<std::string> names;
    for (size_t i = 0; i < row.ChildCount(); ++i) names.push_back(row.Child(i).Name());
    const size_t spacers = GetParam().spacer > 0.0f ? 2 : 0;
    ASSERT_EQ(names.size(), GetParam().cards + spacers);
    if (spacers) {
        EXPECT_EQ(names.front(), "Spacer");
        EXPECT_EQ(names.back(), "Spacer");
    }
    EXPECT_EQ(Panel().HeaderText(), "Skill Choice");
}

INSTANTIATE_TEST_SUITE_P(Counts, CardRow,
                         ::testing::Values(SpacerCase{1, 3.0f}, SpacerCase{2, 1.5f}, SpacerCase{3, 0.0f}),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Cards"; });

TEST_F(ShippedChoicePanel, CardsShowTheirDataBackgroundAndStars) {
    GameUIManager& ui = Load();
    const PlayerUpgradeEnumList speed = PlayerUpgradeEnumList::Player_MoveSpeed;
    const ChoiceOptionUpgradeSO* card = NextCard(speed);
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    const ChoiceButton& button = *Panel().Buttons().front();
    EXPECT_EQ(button.AssignedData(), card);
    EXPECT_EQ(button.YellowStarCount(), 1);
    EXPECT_EQ(button.BlackStarCount(), List(speed).Count() - 1);
    ASSERT_NE(button.Background()->GetSprite(), nullptr);
    EXPECT_EQ(button.Background()->GetSprite()->Name(), card->Rarity == UpgradeRarity::Common ? "card_common" : "card_rare");
    EXPECT_FLOAT_EQ(button.Content()->GetPadding().Top, 0.0f);
}

// The press goes: the panel closes and lets touches through, the callback is cleared, then called.
TEST_F(ShippedChoicePanel, APressClosesThePanelBeforeItsCallbackRunsAndAnswersOnce) {
    GameUIManager& ui = Load();
    const ChoiceOptionUpgradeSO* card = NextCard(PlayerUpgradeEnumList::Player_MoveSpeed);
    engine::CanvasGroup& group = *Panel().GetComponent<engine::CanvasGroup>();
    engine::Animator& animator = *Panel().GetComponent<engine::Animator>();
    std::vector<std::string> seen;
    ui.OpenUpgradeChoice({card}, [&](const ChoiceOptionSO* chosen) {
        EXPECT_EQ(chosen, card);
        seen.push_back(std::string(Panel().IsOpen() ? "open" : "closed") + (group.BlocksRaycasts() ? " blocking" : " through") +
                       (animator.GetBool("b_open") ? " shown" : " hidden"));
    }, UpgradeMenu::PlayerUpgrade);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(animator.GetBool("b_open"));
    ChoiceButton& button = *Panel().Buttons().front();
    button.Press();
    button.Press();
    EXPECT_EQ(seen, std::vector<std::string>{"closed through hidden"});
}

TEST_F(ShippedChoicePanel, TheRerollButtonHidesWithoutRerollsAndLocksWithNoneLeft) {
    // The shop's third row is the first reroll.
    for (int row = 0; row < 3; ++row) Orvane::PlayerSave::PlayerSaveManager::Instance().IncMetaShopProgression();
    GameUIManager& ui = Load();
    const ChoiceOptionUpgradeSO* card = NextCard(PlayerUpgradeEnumList::Player_MoveSpeed);
    engine::Button& reroll = *Panel().GetRerollButton()->GetButton();
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_TRUE(reroll.GetObject().ActiveSelf());
    EXPECT_TRUE(reroll.IsInteractable());
    Orvane::GameSceneManager::Instance()->GameStatsManager()->ConsumeReroll();
    Panel().Choose(card);
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_TRUE(reroll.GetObject().ActiveSelf());
    EXPECT_FALSE(reroll.IsInteractable());
    Panel().Choose(card);
    ui.OpenTowerChoice({});
    EXPECT_FALSE(reroll.GetObject().ActiveSelf()) << "the tower-kind menu has no reroll";
    EXPECT_EQ(Panel().HeaderText(), "Tower Choice");
}

}  // namespace
}  // namespace gametest
