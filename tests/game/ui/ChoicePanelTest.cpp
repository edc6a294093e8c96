// The shipped choice panel: one or two cards sit between spacers, the header of each menu, the
// backgrounds by rarity and the star rows, the order of a press (panel closed, callback cleared,
// then called; a second press does nothing), the reroll button's three faces, cards arriving one
// after another on real time, and every shipped card's picture and texts fitting its card.

#include "game/progression/UpgradeTestSupport.h"
#include "game/ui/CardLayout.h"

#include "src/core/GameStatsManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"
#include "src/ui/ChoiceButton.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/ExperienceBarBlink.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/RerollButton.h"

#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;
using Orvane::GameUI::ChoiceButton;
using Orvane::GameUI::ChoicePanel;
using Orvane::GameUI::GameUIManager;
using Orvane::GameUI::UpgradeMenu;

// Opens the choice menus of a loaded level through its interface manager and reads back what the
// panel, its cards and its reroll button show. Each test calls Load() first, because Panel()
// reaches the panel through the current scene manager, and the cards come from the level's own
// upgrade lists. Opening a menu pauses the game and fills a row of cards, and Press() or Choose()
// closes it again. A test that opens a further menu closes the one before it first. The fit checks
// measure the texts with the font itself and the whole column through ColumnFits.
class ShippedChoicePanel : public UpgradeTest {
protected:
    // The reference stays good for as long as the level is loaded, so a test keeps it and reopens
    // menus through it.
    GameUIManager& Load() {
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        Step();
        return *root.GameUI();
    }
    // Looks the panel up afresh on each call and keeps no pointer, so it is valid only once Load()
    // has put a scene manager in place.
    ChoicePanel& Panel() { return *Orvane::GameSceneManager::Instance()->GameUI()->GetChoicePanel(); }
    const UpgradeList& List(PlayerUpgradeEnumList kind) { return *PlayerUpgradeManager::LevelList(kind); }
    // Asks the list for its next card, which the tests then pass to a menu themselves. With an
    // empty callback, choosing the card in the panel hands it to nobody, so a test can open a menu
    // with the same card again.
    const ChoiceOptionUpgradeSO* NextCard(PlayerUpgradeEnumList kind) { return List(kind).GetNextUpgradeChoice(); }
};

// The spacer is the width of one side, and 0 stands for a row without spacer objects. The widths
// drop by 1.5 for each added card: 3, 1.5, 0.
struct SpacerCase {
    size_t cards;
    float spacer;
};

// WithParamInterface adds the parameter to a fixture that already is a gtest test. TestWithParam
// would bring in a second testing::Test base.
class CardRow : public ShippedChoicePanel, public ::testing::WithParamInterface<SpacerCase> {};

TEST_P(CardRow, OneOrTwoCardsSitBetweenSpacers) {
    GameUIManager& ui = Load();
    const std::vector<const ChoiceOptionUpgradeSO*> all{NextCard(PlayerUpgradeEnumList::Player_MoveSpeed),
                                                        NextCard(PlayerUpgradeEnumList::Player_PickaxeStrength),
                                                        NextCard(PlayerUpgradeEnumList::Player_CarryingCapacity)};
    // Passes the first cards of the three as an iterator range: for 2 cards the move speed and
    // pickaxe cards go in and the carrying card stays out.
    ui.OpenUpgradeChoice({all.begin(), all.begin() + static_cast<long>(GetParam().cards)}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_FLOAT_EQ(Panel().SpacerWidth(), GetParam().spacer);
    ASSERT_EQ(Panel().Buttons().size(), GetParam().cards);
    // The row is found as the parent of the first card, so the next checks see all its children,
    // spacers included. The size check above has to be fatal, since front() on an empty list is
    // undefined.
    const engine::SceneObject& row = *Panel().Buttons().front()->GetObject().Parent();
    std::vector<std::string> names;
    for (size_t i = 0; i < row.ChildCount(); ++i) names.push_back(row.Child(i).Name());
    const size_t spacers = GetParam().spacer > 0.0f ? 2 : 0;
    // Counts the whole row: one card gives 1 + 2 = 3 children, two give 4, and three give 3 with
    // no spacer. A child left over in the row would break the sum.
    ASSERT_EQ(names.size(), GetParam().cards + spacers);
    // Looks at the ends only when spacers are expected. With three cards the first and last
    // children are cards.
    if (spacers) {
        EXPECT_EQ(names.front(), "Spacer");
        EXPECT_EQ(names.back(), "Spacer");
    }
    EXPECT_EQ(Panel().HeaderText(), "Skill Choice");
}

// The generator turns the card count into the test's name, such as 1Cards, so the counts must
// differ from case to case.
INSTANTIATE_TEST_SUITE_P(Counts, CardRow,
                         ::testing::Values(SpacerCase{1, 3.0f}, SpacerCase{2, 1.5f}, SpacerCase{3, 0.0f}),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Cards"; });

TEST_F(ShippedChoicePanel, CardsShowTheirDataBackgroundAndStars) {
    GameUIManager& ui = Load();
    const PlayerUpgradeEnumList speed = PlayerUpgradeEnumList::Player_MoveSpeed;
    const ChoiceOptionUpgradeSO* card = NextCard(speed);
    // The callback is left empty, as this test reads what the card shows and presses nothing.
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    const ChoiceButton& button = *Panel().Buttons().front();
    EXPECT_EQ(button.AssignedData(), card);
    EXPECT_EQ(button.YellowStarCount(), 1);
    // One yellow star stands for this first card and the rest of its list is black, so a list of
    // five gives 1 yellow and 4 black. The count comes from the list itself, so the check holds
    // when the list grows.
    EXPECT_EQ(button.BlackStarCount(), List(speed).Count() - 1);
    // Fatal, because the next line reads the sprite's name through this pointer.
    ASSERT_NE(button.Background()->GetSprite(), nullptr);
    // Common has its own background, and any other rarity is expected to use the rare one.
    EXPECT_EQ(button.Background()->GetSprite()->Name(), card->Rarity == UpgradeRarity::Common ? "card_common" : "card_rare");
    // A player upgrade's column starts at the very top of the card, with no room kept above it for
    // a frame.
    EXPECT_FLOAT_EQ(button.Content()->GetPadding().Top, 0.0f);
}

// The press goes: the panel closes and lets touches through, the callback is cleared, the menu's
// pause and blinking end, then the card is handed on.
TEST_F(ShippedChoicePanel, APressClosesThePanelBeforeItsCallbackRunsAndAnswersOnce) {
    GameUIManager& ui = Load();
    const ChoiceOptionUpgradeSO* card = NextCard(PlayerUpgradeEnumList::Player_MoveSpeed);
    // The group and the animator are fetched before the menu opens, so the callback can read the
    // panel's state at the moment it is called.
    engine::CanvasGroup& group = *Panel().GetComponent<engine::CanvasGroup>();
    engine::Animator& animator = *Panel().GetComponent<engine::Animator>();
    // Each call of the callback adds one entry, so the final comparison checks the state at the
    // call and the number of calls together.
    std::vector<std::string> seen;
    // The lambda captures by reference and runs inside Press(), while all these locals are alive.
    // It writes down five facts as words, so a failure shows at once which of them was out of
    // order.
    ui.OpenUpgradeChoice({card}, [&](const ChoiceOptionSO* chosen) {
        EXPECT_EQ(chosen, card);
        seen.push_back(std::string(Panel().IsOpen() ? "open" : "closed") + (group.BlocksRaycasts() ? " blocking" : " through") +
                       (animator.GetBool("b_open") ? " shown" : " hidden") +
                       (engine::Time::TimeScale() == 1.0f ? " running" : " paused") +
                       (ui.GetExperienceBarBlink()->Enabled() ? " blinking" : " still"));
    }, UpgradeMenu::PlayerUpgrade);
    // Shows that the group blocks and the flag is set while the menu is open. Otherwise "through
    // hidden" below could pass on a panel that never opened.
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(animator.GetBool("b_open"));
    // The reference is used again for the second press, after the first has closed the panel, so
    // closing must leave the card object alive at least that long.
    ChoiceButton& button = *Panel().Buttons().front();
    button.Press();
    button.Press();
    // Exactly one entry is expected: a second answer would add another, and a callback run before
    // the closing steps would read "open blocking shown paused".
    EXPECT_EQ(seen, std::vector<std::string>{"closed through hidden running still"});
}

TEST_F(ShippedChoicePanel, TheRerollButtonHidesWithoutRerollsAndLocksWithNoneLeft) {
    // The shop's third row is the first reroll.
    for (int row = 0; row < 3; ++row) Orvane::PlayerSave::PlayerSaveManager::Instance().IncMetaShopProgression();
    GameUIManager& ui = Load();
    const ChoiceOptionUpgradeSO* card = NextCard(PlayerUpgradeEnumList::Player_MoveSpeed);
    // The same button is read in all three menus of this test, so the reference must outlive each
    // closing and reopening.
    engine::Button& reroll = *Panel().GetRerollButton()->GetButton();
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    // Found by its name among the button's children, so renaming "Lock" in the template breaks
    // this line.
    const engine::SceneObject& lock = *reroll.GetObject().FindChild("Lock");
    EXPECT_TRUE(reroll.GetObject().ActiveSelf());
    EXPECT_TRUE(reroll.IsInteractable());
    EXPECT_FALSE(lock.ActiveSelf());
    // Spends the one reroll while the first menu is still open. The button is read again only
    // after a fresh menu has opened.
    Orvane::GameSceneManager::Instance()->GameStatsManager()->ConsumeReroll();
    // Choosing the card closes the menu as a press would, which makes room for the next one.
    Panel().Choose(card);
    ui.OpenUpgradeChoice({card}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_TRUE(reroll.GetObject().ActiveSelf());
    // A spent reroll leaves the button visible but dead, unlike the tower menu further down, where
    // the button is gone.
    EXPECT_FALSE(reroll.IsInteractable());
    EXPECT_TRUE(lock.ActiveSelf()) << "a spent reroll shows its lock";
    Panel().Choose(card);
    ui.OpenTowerChoice({});
    EXPECT_FALSE(reroll.GetObject().ActiveSelf()) << "the tower-kind menu has no reroll";
    EXPECT_EQ(Panel().HeaderText(), "Tower Choice");
}

// The arrival animation plays on the card's "Face" child and not on the button's own object, so
// the animator has to be fetched from there.
const engine::Animator& CardAnimator(const ChoiceButton& button) {
    return *button.GetObject().FindChild("Face")->GetComponent<engine::Animator>();
}

// Gaps of 0.3 s over frames of 0.25 s while the menu holds the game paused: the first card at
// once, the second after two frames, the third after three.
TEST_F(ShippedChoicePanel, CardsArriveOneAfterAnotherOnRealTime) {
    GameUIManager& ui = Load();
    // Checks the shipped gap before the test replaces it: with a gap of 0 or less the cards would
    // not come one by one.
    EXPECT_GT(Panel().CardArrivalGap(), 0.0f);
    // The gap is no multiple of the 0.25 s frame, so each arrival falls inside a frame and its
    // rounding up to the next one shows.
    Panel().SetCardArrivalGap(0.3f);
    ui.OpenUpgradeChoice({NextCard(PlayerUpgradeEnumList::Player_MoveSpeed), NextCard(PlayerUpgradeEnumList::Player_PickaxeStrength),
                          NextCard(PlayerUpgradeEnumList::Player_CarryingCapacity)},
                         {}, UpgradeMenu::PlayerUpgrade);
    // With the time scale at 0 scaled time stands still, so the arrivals below can come only from
    // real time.
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // Read before any frame has run: the first card arrives within the opening call.
    EXPECT_EQ(Panel().ArrivedCount(), 1u);
    // The cards are due at 0, 0.3 and 0.6 s, and the frames end at 0.25, 0.5 and 0.75 s, which
    // gives 1, 2 and 3. Starting the wait anew at each arrival would put the third card at 0.8 s,
    // one frame too late. The fourth entry shows that the count stops at the row's size.
    const std::vector<size_t> arrived{1, 2, 3, 3};
    for (size_t frame = 0; frame < arrived.size(); ++frame) {
        Step();
        EXPECT_EQ(Panel().ArrivedCount(), arrived[frame]) << "frame " << frame;
        for (size_t card = 0; card < 3; ++card) {
            const ChoiceButton& button = *Panel().Buttons()[card];
            // Cards arrive in row order, so with two arrived, cards 0 and 1 are in and card 2 is
            // not.
            EXPECT_EQ(CardAnimator(button).IsInState("In"), card < arrived[frame]) << frame << " " << card;
            EXPECT_EQ(button.GetObject().FindChild("Face")->GetComponent<engine::Button>()->Interactable(), card < arrived[frame])
                << "an unseen card takes no tap";
        }
    }
    // A new menu starts its row over.
    Panel().Choose(Panel().Cards().front());
    // The earlier row ended with three arrived, so a count of 1 here shows that the arrivals were
    // reset. The gap of 0.3 s is still set.
    ui.OpenUpgradeChoice({NextCard(PlayerUpgradeEnumList::Player_MoveSpeed), NextCard(PlayerUpgradeEnumList::Player_PickaxeStrength)}, {},
                         UpgradeMenu::PlayerUpgrade);
    EXPECT_EQ(Panel().ArrivedCount(), 1u);
    // Changes the gap while a row is still arriving. After one frame of 0.25 s a gap of 0.3 would
    // still leave one card, so the 2 below can come only from the new value.
    Panel().SetCardArrivalGap(-1.0f);
    Step();
    EXPECT_EQ(Panel().ArrivedCount(), 2u) << "no gap: the rest at once";
}

// Whether a text fits its rectangle: its wrapped lines in height and each line in width.
testing::AssertionResult Fits(const engine::Text& text) {
    // The size is that of the text's own rectangle, not of the card, so a text passes only inside
    // the room its layout gave it. The 0.01 in both checks absorbs float rounding.
    const engine::Vector2 size = text.GetComponent<engine::RectTransform>()->Size();
    if (text.PreferredHeight() > size.y + 0.01f)
        return testing::AssertionFailure() << "'" << text.GetText() << "' is " << text.PreferredHeight() << " high in " << size.y;
    // The font measures at whole pixel sizes, so the size is rounded, and kept at 1 or more
    // because the next step divides by it.
    const int px = std::max(1, static_cast<int>(std::lround(text.FontSize())));
    for (const std::string& line : text.Lines()) {
        // Scales the width back to the true size: at 20.4 the line is measured at 20 px, and a
        // width of 200 becomes 200 * 20.4 / 20 = 204.
        const float width = engine::Font::LineWidth(line, px, text.Style()) * text.FontSize() / static_cast<float>(px);
        if (width > size.x + 0.01f) return testing::AssertionFailure() << "'" << line << "' is " << width << " wide in " << size.x;
    }
    return testing::AssertionSuccess();
}

// Both flags speak of the title alone. The description is expected to fit in every case, and the
// title's font size is what tells whether it shrank.
struct TextCase {
    const char* name;
    std::string title;
    std::string description;
    bool shrinks;
    bool fits = true;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of TextCase. Failures
// then show the case's name.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CardTexts : public ShippedChoicePanel, public ::testing::WithParamInterface<TextCase> {};

// The canvas keeps its card sizes in both window shapes, so fitting the card fits both.
TEST_P(CardTexts, ShrinkOnlyAsFarAsTheyMustToFitTheirCard) {
    GameUIManager& ui = Load();
    // Must equal the title size in the card's template, which the last line of the test checks on
    // a fresh card.
    const float titleSize = 34.0f;
    // The panel is handed a pointer to this local, so it is declared in the test's own scope and
    // outlives the menu that shows it.
    ChoiceOptionPlayerUpgradeSO card;
    card.Name = GetParam().title;
    card.Description = GetParam().description;
    ui.OpenUpgradeChoice({&card}, {}, UpgradeMenu::PlayerUpgrade);
    const ChoiceButton& button = *Panel().Buttons().front();
    // Compared with the expected flag and not simply required, because one case is meant to
    // overflow even after shrinking.
    EXPECT_EQ(static_cast<bool>(Fits(*button.NameText())), GetParam().fits);
    EXPECT_TRUE(Fits(*button.DescriptionText()));
    EXPECT_EQ(button.NameText()->FontSize() < titleSize, GetParam().shrinks);
    if (!GetParam().fits) {
        // The floor is 34 / 2 = 17, and a title that still overflows there stays at 17.
        EXPECT_FLOAT_EQ(button.NameText()->FontSize(), titleSize / 2) << "no smaller than half";
    }
    // The next card made from the template starts again from the template's size.
    ChoiceOptionPlayerUpgradeSO small;
    small.Name = "Dig";
    // Closes the first menu so that the second one builds its card from the template.
    Panel().Choose(&card);
    ui.OpenUpgradeChoice({&small}, {}, UpgradeMenu::PlayerUpgrade);
    EXPECT_FLOAT_EQ(Panel().Buttons().front()->NameText()->FontSize(), titleSize);
}

// The two one-word titles have no space to wrap at, so their width decides: the shorter fits at
// some size below 34, the longer is still too wide at 17. The long description must fit without
// touching the title, hence its false.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CardTexts,
    ::testing::Values(TextCase{"Short", "Swift Boots", "Move faster.", false},
                      TextCase{"LongTitle", "Unbreakable Pickaxe of the Deepest Mines", "Dig.", true},
                      TextCase{"LongWord", "Deepminepickaxe", "Dig.", true},
                      TextCase{"WordTooLongForHalfTheSize", "Extraordinarilyunbreakablepickaxe", "Dig.", true, false},
                      TextCase{"LongDescription", "Ore Sense",
                               "Rare ore shows up far more often in the walls around you, and every vein you break "
                               "yields more of it for the rest of the level, whatever its depth or colour.",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every shipped card shows its own picture, and its texts and its whole column (a tower card's sits
// lower under its frame) fit inside the card.
TEST_F(ShippedChoicePanel, EveryShippedCardShowsItsPictureAndFits) {
    GameUIManager& ui = Load();
    size_t cards = 0;
    for (const char* folder : {"player", "tower", "build"}) {
        // Walks the folders on disk, so a new card file is tested without being listed here. Each
        // entry must be a card record, because the loop loads whatever it finds.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GameAssets()) / "data/cards" / folder)) {
            const std::string path = std::string("data/cards/") + folder + "/" + entry.path().stem().string();
            // The record is held for the whole pass, as the panel and the search below work with
            // plain pointers to it.
            const auto record = engine::Assets::LoadRecord(path);
            // An upgrade record opens a menu with itself as the one card. Any other record is
            // looked for among the cards of the tower menu.
            if (const auto* upgrade = dynamic_cast<const ChoiceOptionUpgradeSO*>(record.get()))
                ui.OpenUpgradeChoice({upgrade}, {}, UpgradeMenu::PlayerUpgrade);
            else
                ui.OpenTowerChoice({});
            const ChoiceButton* button = nullptr;
            // Compares addresses, so the tower menu must show the very object that LoadRecord
            // returned here. An equal copy would not be found.
            for (const auto& b : Panel().Buttons())
                if (b->AssignedData() == record.get()) button = b.Get();
            ASSERT_NE(button, nullptr) << path;
            ASSERT_NE(button->IconImage(), nullptr);
            EXPECT_NE(button->IconImage()->GetSprite(), nullptr) << path;
            EXPECT_TRUE(button->IconImage()->Enabled()) << path;
            EXPECT_TRUE(Fits(*button->NameText())) << path;
            EXPECT_TRUE(Fits(*button->DescriptionText())) << path;
            // Fitting texts alone are not enough: the paddings and gaps could still push the last
            // part of the column out of the card.
            EXPECT_TRUE(ColumnFits(*button)) << path;
            // The card faces' light page spans 84 of their 96 pixels: the texts stay on it.
            const float page = button->Content()->GetComponent<engine::RectTransform>()->Size().x * 84.0f / 96.0f;
            EXPECT_LE(button->NameText()->GetComponent<engine::RectTransform>()->Size().x, page) << path;
            EXPECT_LE(button->DescriptionText()->GetComponent<engine::RectTransform>()->Size().x, page) << path;
            // Closes the menu before the record goes out of scope and the next card opens its own.
            Panel().Choose(dynamic_cast<const ChoiceOptionSO*>(record.get()));
            ++cards;
        }
    }
    // Guards the loop itself: with empty folders each check above would be skipped and the test
    // would pass without looking at a card.
    EXPECT_GT(cards, 90u);
}

}  // namespace
}  // namespace gametest
