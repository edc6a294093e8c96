// The shipped shop tab: row states, locks, buy icons and grey from the saved progress; the popup's
// texts, its buy button on the next row only, a second press closing it; a purchase rebuilding
// and refocusing the list with one analytics line; the value written into the short text.

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/UpgradeSelectionButton.h"
#include "src/ui/UpgradeSelectionPopup.h"
#include "src/ui/UpgradeSelectionScroll.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::SceneManager;
using Orvane::MainMenuSceneManager;
using Orvane::UpgradeButtonState;
using Orvane::MainMenu::UpgradeSelection::UpgradeSelectionButton;
using Orvane::MainMenu::UpgradeSelection::UpgradeSelectionPopup;
using Orvane::MainMenu::UpgradeSelection::UpgradeSelectionScroll;
using State = UpgradeButtonState;

// Each shop test first writes a save and then opens the menu scene, so that order matters: the
// rows take their states from the save when the list is built. From there a test acts on the live
// objects by raising click events on row buttons and on the popup's buy button, and reads the
// outcome from the buttons, the popup, the save and the captured log. A purchase replaces the
// buttons, so they have to be fetched again from the scroll afterwards. The value text check at
// the end needs no scene and stands outside the fixture.
class ShopTest : public LevelTest {
protected:
    ShopTest() : LevelTest(GameAssets()) {}

    // Stores the values through SaveUtility directly, with the level progression fixed at 0, so
    // this write does not count in the SaveCount that a later check expects to be 0. An ASSERT
    // that fails here ends only this helper, not the calling test.
    void WriteSave(int32_t diamonds, int32_t shopProgression) {
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        ASSERT_TRUE(key);
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({diamonds, 0, shopProgression}, *key));
        Save().Reset();
    }

    // Throws where a test body would use ASSERT, because the fatal gtest macros only work in
    // functions returning void and this one returns a reference. The reference belongs to the
    // scene just loaded, so a test that opens the shop again has to take the new one.
    UpgradeSelectionScroll& OpenShop() {
        SceneManager::LoadScene("MainMenu");
        Step();
        MainMenuSceneManager* root = MainMenuSceneManager::Instance();
        if (!root || !root->MainMenu() || !root->MainMenu()->UpgradeSelectionScroll()) throw std::runtime_error("no shop in the menu");
        root->MainMenu()->OpenUpgrades();
        return *root->MainMenu()->UpgradeSelectionScroll();
    }

    // Dereferences the scene's instance without a check, so it may only be called after OpenShop
    // has returned.
    static const Orvane::MetaUpgradeManager& Rows() { return *MainMenuSceneManager::Instance()->MetaUpgradeManager(); }

    // Reads the shader value from the image's own material: 0 is full colour, 1 is fully grey.
    static float Grey(const engine::Image* image) { return image->GetMaterial()->GetFloat(engine::Material::k_grey); }
    // Raises the click event itself, so neither pointer position nor anything covering the button
    // plays a part.
    static void Press(UpgradeSelectionButton& button) { button.GetComponent<engine::Button>()->Clicked.Raise(); }
    static bool PopupShown(const UpgradeSelectionScroll& shop) { return shop.Popup()->GetObject().ActiveSelf(); }
};

struct StateCase {
    int32_t diamonds;
    // The raw saved count, which may lie outside the range of rows: -2 has to act like 0.
    int32_t saved;
    std::vector<State> firstRows;  // the states of the first rows
    bool buyIcon;                  // on the next row
};

TEST_F(ShopTest, RowsFollowTheSavedProgressionWithLocksBuyIconAndGrey) {
    const int32_t first = 10;  // the first row's price in the shipped shop
    // The first two cases sit on either side of the price: 9 diamonds do not give the buy icon,
    // exactly 10 do. The last has all 20 rows bought, so no next row is left and even 100000
    // diamonds show no icon.
    const StateCase cases[] = {
        {first - 1, -2, {State::NextToBuy, State::Locked, State::Locked, State::Locked}, false},
        {first, 0, {State::NextToBuy, State::Locked, State::Locked, State::Locked}, true},
        {0, 2, {State::Unlocked, State::Unlocked, State::NextToBuy, State::Locked}, false},
        {100000, 2, {State::Unlocked, State::Unlocked, State::NextToBuy, State::Locked}, true},
        {100000, 20, {State::Unlocked, State::Unlocked, State::Unlocked, State::Unlocked}, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, " + std::to_string(c.saved) + " rows bought");
        WriteSave(c.diamonds, c.saved);
        UpgradeSelectionScroll& shop = OpenShop();
        // Ties the constant to the shipped data: with another price the 9 and 10 diamond cases
        // would no longer test the boundary.
        ASSERT_EQ(Rows().MetaUpgrades().front().Price, first);
        const auto& buttons = shop.Buttons();
        ASSERT_EQ(buttons.size(), Rows().MetaUpgrades().size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            const UpgradeSelectionButton& button = *buttons[i];
            // Rows past the four listed follow from the count: with 2 bought, row 4 is Locked;
            // with 20 bought, it is Unlocked.
            const State expected = i < c.firstRows.size() ? c.firstRows[i] : (c.saved >= 20 ? State::Unlocked : State::Locked);
            EXPECT_EQ(button.State(), expected) << "row " << i;
            EXPECT_EQ(button.AttachedData().Price, Rows().MetaUpgrades()[i].Price) << "row " << i;
            EXPECT_EQ(button.IsLockShown(), expected == State::Locked) << "row " << i;
            EXPECT_EQ(button.IsBuyIconShown(), expected == State::NextToBuy && c.buyIcon) << "row " << i;
            // The next row stays grey even when it can be paid for; only bought rows get their
            // colour.
            const float grey = expected == State::Unlocked ? 0.0f : 1.0f;
            EXPECT_FLOAT_EQ(Grey(button.Icon()), grey) << "row " << i;
            EXPECT_FLOAT_EQ(Grey(button.Background()), grey) << "row " << i;
            EXPECT_NE(button.Icon()->GetSprite(), nullptr) << "row " << i;
        }
        EXPECT_EQ(shop.SelectedButton(), nullptr);
        EXPECT_FALSE(PopupShown(shop));
        EXPECT_EQ(ErrorCount(m_log), 0u);
    }
}

struct PopupCase {
    size_t row;
    bool buyButton;
};

TEST_F(ShopTest, PopupShowsTheRowWithABuyButtonOnTheNextRowOnlyAndASecondPressClosesIt) {
    WriteSave(5, 2);
    UpgradeSelectionScroll& shop = OpenShop();
    // With two rows bought, row 0 is owned, row 2 is next, row 3 is the first locked one and row
    // 19 the last of the list.
    const PopupCase cases[] = {{0, false}, {2, true}, {3, false}, {19, false}};
    for (const PopupCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        UpgradeSelectionButton& button = *shop.Buttons()[c.row];
        Press(button);
        ASSERT_EQ(shop.SelectedButton(), &button);
        ASSERT_TRUE(PopupShown(shop));
        const UpgradeSelectionPopup& popup = *shop.Popup();
        const auto display = Rows().GetMetaUpgradeDisplayData(button.AttachedData().Upgrade);
        EXPECT_EQ(popup.NameLabel()->GetText(), display->Name);
        EXPECT_EQ(popup.ShortDescriptionLabel()->GetText(),
                  UpgradeSelectionPopup::FillValue(display->ShortDescription, button.AttachedData().Value));
        // The check above builds its expected text with FillValue too, so this one shows
        // separately that the placeholder is gone.
        EXPECT_EQ(popup.ShortDescriptionLabel()->GetText().find("{value}"), std::string::npos);
        EXPECT_EQ(popup.LongDescriptionLabel()->GetText(), display->LongDescription);
        EXPECT_EQ(popup.PriceLabel()->GetText(), std::to_string(button.AttachedData().Price));
        EXPECT_EQ(popup.IsBuyButtonShown(), c.buyButton);
        // Also clears the selection for the next case, whose first press has to open the popup
        // rather than close it.
        Press(button);
        EXPECT_EQ(shop.SelectedButton(), nullptr);
        EXPECT_FALSE(PopupShown(shop));
    }
    // A drag or a click on the background closes it too.
    Press(*shop.Buttons()[1]);
    shop.OnBeginDrag();
    EXPECT_FALSE(PopupShown(shop));
    // The drag has already closed the popup, so it is opened again to give the click something to
    // close.
    Press(*shop.Buttons()[1]);
    shop.OnPointerClick({});
    EXPECT_FALSE(PopupShown(shop));
}

TEST_F(ShopTest, UnaffordableBuyButtonIsGreyAndBuysNothing) {
    // One diamond short of the first row's price of 10.
    WriteSave(9, 0);
    UpgradeSelectionScroll& shop = OpenShop();
    Press(*shop.Buttons()[0]);
    EXPECT_FLOAT_EQ(Grey(shop.Popup()->BuyButtonBackground()), 1.0f);
    m_log.Clear();
    // Raising the event bypasses the look of the button, so the refusal has to come from the
    // purchase logic and not from the grey.
    shop.Popup()->BuyButton()->Clicked.Raise();
    Step();
    EXPECT_EQ(Save().CurrentData(), (Orvane::PlayerSave::PlayerSaveStruct{9, 0, 0}));
    EXPECT_EQ(Save().SaveCount(), 0);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), 0u);
    EXPECT_EQ(shop.Buttons()[0]->State(), State::NextToBuy);
}

TEST_F(ShopTest, BuyingRebuildsTheListLogsTheEventOnceAndFocusesTheNewNextRow) {
    // 30 diamonds less the price of 10 leave 20, the balance expected in the save, the stored file
    // and the menu's counter.
    WriteSave(30, 0);
    UpgradeSelectionScroll& shop = OpenShop();
    Press(*shop.Buttons()[0]);
    EXPECT_FLOAT_EQ(Grey(shop.Popup()->BuyButtonBackground()), 0.0f);
    // Kept only to compare addresses; it must not be dereferenced after the purchase, which
    // replaces the buttons.
    const UpgradeSelectionButton* before = shop.Buttons()[0].Get();
    m_log.Clear();

    shop.Popup()->BuyButton()->Clicked.Raise();
    Step(2);

    EXPECT_EQ(Save().CurrentData(), (Orvane::PlayerSave::PlayerSaveStruct{20, 0, 1}));
    // Reads the stored save back, since the check before it would also pass if the purchase had
    // changed only the data in memory.
    EXPECT_EQ(SaveSensitive::SaveUtility::Load(*SaveSensitive::EncryptionKeyUtility::DeriveKey()).Values,
              (SaveSensitive::SaveValues{20, 0, 1}));
    // Compares the whole list of matching lines, so a second event fails as well as a changed one;
    // the spacing around the commas counts.
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Sink, Diamond, 10, Meta ,MetaUpgrade_0"}));
    ASSERT_EQ(shop.Buttons().size(), Rows().MetaUpgrades().size());
    EXPECT_NE(shop.Buttons()[0].Get(), before) << "the list is rebuilt";
    EXPECT_EQ(shop.Buttons()[0]->State(), State::Unlocked);
    EXPECT_EQ(shop.Buttons()[1]->State(), State::NextToBuy);
    EXPECT_TRUE(shop.Buttons()[1]->IsBuyIconShown()) << "20 diamonds cover the second row";
    EXPECT_EQ(shop.SelectedButton(), nullptr);
    EXPECT_FALSE(PopupShown(shop));
    EXPECT_EQ(MainMenuSceneManager::Instance()->MainMenu()->DiamondText(), "20");
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

struct FillCase {
    std::string text;
    float value;
    std::string shown;
};

TEST(ShopValueText, IsTheShortestRoundTripWithAPoint) {
    // 0.15f is not exactly 0.15, yet the shortest digits that read back as the same float are
    // 0.15. Whole numbers lose the point (10), tiny ones use an exponent, each placeholder is
    // replaced, and text without one stays as it is.
    const FillCase cases[] = {
        {"+{value} life", 25.0f, "+25 life"},
        {"+{value}", 0.15f, "+0.15"},
        {"{value}", 10.0f, "10"},
        {"{value}", 1e-7f, "1e-07"},
        {"{value}", 1234.5f, "1234.5"},
        {"{value} and {value}", 0.25f, "0.25 and 0.25"},
        {"no value here", 3.0f, "no value here"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(UpgradeSelectionPopup::FillValue(c.text, c.value), c.shown) << c.text << " " << c.value;
}

}  // namespace
}  // namespace gametest
