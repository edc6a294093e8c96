// The meta-upgrade shop: a kind's value is the sum of its bought rows, a row is bought only when it
// is the next one and the saved diamonds cover its price, and the shipped shop and its display data
// have the shape the menu relies on.

#include "game/support/LevelFixture.h"

#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeDisplayDictionarySO.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace gametest {
namespace {

namespace fs = std::filesystem;
using Orvane::MetaUpgradeDisplayDictionarySO;
using Orvane::MetaUpgradeEnumList;
using Orvane::MetaUpgradeListSO;
using Orvane::MetaUpgradeManager;
using Orvane::MetaUpgradeRow;
using Orvane::UpgradeButtonState;
using Kind = MetaUpgradeEnumList;
using Purchase = MetaUpgradeManager::PurchaseResult;

// Puts a manager made from the shipped template, and an analytics component beside it, into a new
// "MainMenu" scene before each test body. A test usually calls SaveOnDisk to set the stored
// progress, may call UseRows to swap the shop, and then reads values or buys. The manager and the
// tests share the progress behind Save(), so a purchase can be checked there as well as in the
// file that SaveUtility reads back.
class MetaUpgrades : public LevelTest {
protected:
    // The base gets GameAssets() because the template and the shipped rows are loaded from there.
    // BadShopFile below builds on the plain base instead and sets up a folder of its own.
    MetaUpgrades() : LevelTest(GameAssets()) {}

    // The analytics object goes into whichever scene is active, so the menu scene is created
    // before it.
    void SetUp() override {
        LevelTest::SetUp();
        engine::SceneManager::CreateScene("MainMenu");
        m_manager = engine::Assets::LoadTemplate("templates/level/meta_upgrade")->Instantiate().GetComponent<MetaUpgradeManager>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // m_manager without a null check.
        ASSERT_NE(m_manager, nullptr);
        m_analytics = &engine::SceneManager::GetActiveScene()->CreateObject("Analytics").AddComponent<Orvane::GameAnalyticsEvent>();
    }

    // The manager over rows made here instead of the shipped shop.
    void UseRows(std::vector<MetaUpgradeRow> rows) {
        // The second argument of SetData stays null: the tests that come through here work on rows
        // and do not ask for display data.
        auto list = std::make_shared<MetaUpgradeListSO>();
        list->MetaUpgrades = std::move(rows);
        m_manager->SetData(list, nullptr);
    }

    // The saved progress as a launch would find it.
    void SaveOnDisk(int32_t diamonds, int32_t metaShopProgression) {
        // The values are written straight through SaveUtility, past the object behind Save(), as
        // if an earlier session had left them.
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        ASSERT_TRUE(key);
        // The braces fill the saved values in order: diamonds, a middle value that these tests
        // keep at 0, and the shop progression. A purchase from {price, 0, 0} is later compared
        // with {0, 0, 1}.
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({diamonds, 0, metaShopProgression}, *key));
        // Has to follow the write, so that the progress held in memory gives way to the file.
        // Tests also rely on SaveCount() being 0 from this point.
        Save().Reset();
    }

    // Neither pointer owns anything; both components belong to objects made in SetUp.
    MetaUpgradeManager* m_manager = nullptr;
    Orvane::GameAnalyticsEvent* m_analytics = nullptr;
};

// The kinds are interleaved on purpose, so a sum has to pick rows by kind and not take a run of
// neighbours. PlayerHP sits at rows 0, 2 and 5 (10 + 15 + 7 = 32), Reroll at rows 1 and 3 (0.9 +
// 1.0 = 1.9). The equal prices play no part in the sums.
const std::vector<MetaUpgradeRow> k_rows = {
    {Kind::PlayerHP, 10.0f, 5}, {Kind::Reroll, 0.9f, 5}, {Kind::PlayerHP, 15.0f, 5},
    {Kind::Reroll, 1.0f, 5},    {Kind::StartWithUpgrade, 0.99f, 5}, {Kind::PlayerHP, 7.0f, 5},
};

// One saved progression over k_rows with the sums expected for three kinds. The progression is a
// count of rows and not an index: 3 means that rows 0, 1 and 2 are bought.
struct ValueCase {
    std::string name;
    int32_t bought;  // saved shop progression
    float playerHP;
    float reroll;
    float startWithUpgrade;
};

// GoogleTest finds this by the argument's type and prints the case name in failures instead of the
// raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface and not TestWithParam, since the fixture already brings in testing::Test
// as a base.
class MetaValues : public MetaUpgrades, public ::testing::WithParamInterface<ValueCase> {};

// With three rows bought, PlayerHP is 10 + 15 = 25, Reroll is 0.9 from row 1, and StartWithUpgrade
// is still 0 because its row 4 is not reached.
TEST_P(MetaValues, AreTheSumOfTheBoughtRowsOfTheirKind) {
    const ValueCase& c = GetParam();
    SaveOnDisk(0, c.bought);
    UseRows(k_rows);

    EXPECT_FLOAT_EQ(m_manager->GetValueForUpgrade(Kind::PlayerHP), c.playerHP);
    EXPECT_FLOAT_EQ(m_manager->GetValueForUpgrade(Kind::Reroll), c.reroll);
    EXPECT_FLOAT_EQ(m_manager->GetValueForUpgrade(Kind::StartWithUpgrade), c.startWithUpgrade);
    // ElevatorHP has no row in k_rows, so it must give 0 at any progression, even when the whole
    // shop is bought.
    EXPECT_FLOAT_EQ(m_manager->GetValueForUpgrade(Kind::ElevatorHP), 0.0f);
}

// The progression comes from a save and may not fit the shop. A value of -4 has to act like 0, and
// 100 over six rows has to stop at the last row, giving 32, 1.9 and 0.99.
INSTANTIATE_TEST_SUITE_P(Progressions, MetaValues,
                         ::testing::Values(ValueCase{"NothingBought", 0, 0.0f, 0.0f, 0.0f},
                                           ValueCase{"NegativeCountsAsNothing", -4, 0.0f, 0.0f, 0.0f},
                                           ValueCase{"TwoOfAKindAddUp", 3, 25.0f, 0.9f, 0.0f},
                                           ValueCase{"RerollsSumToOnePointNine", 4, 25.0f, 1.9f, 0.0f},
                                           ValueCase{"PastTheEndCountsEveryRow", 100, 32.0f, 1.9f, 0.99f}),
                         [](const auto& info) { return info.param.name; });

// A progression of 2 means rows 0 and 1 are bought, so index 2 is the next to buy and index 3 is
// locked. The price of a locked row can still be read.
TEST_F(MetaUpgrades, RowStatesAndPricesFollowTheProgression) {
    SaveOnDisk(0, 2);
    UseRows({{Kind::PlayerHP, 1.0f, 10}, {Kind::Reroll, 1.0f, 20}, {Kind::ElevatorHP, 1.0f, 30}, {Kind::PlayerSpeed, 1.0f, 40}});

    EXPECT_EQ(m_manager->GetRowState(1), UpgradeButtonState::Unlocked);
    EXPECT_EQ(m_manager->GetRowState(2), UpgradeButtonState::NextToBuy);
    EXPECT_EQ(m_manager->GetRowState(3), UpgradeButtonState::Locked);
    EXPECT_EQ(m_manager->GetUpgradePrice(3), 40);
    // One past the last index and one below zero both give an empty optional, so a caller has to
    // test the result before using it as a price.
    EXPECT_EQ(m_manager->GetUpgradePrice(4), std::nullopt);
    EXPECT_EQ(m_manager->GetUpgradePrice(-1), std::nullopt);
}

// The price is read from the shipped shop, so the test holds when that price is changed. The log
// is cleared after the setup, so that just the lines of the purchase are examined.
TEST_F(MetaUpgrades, ExactPriceBuysTheNextRowSavesAndSendsTheEvent) {
    const int32_t price = m_manager->MetaUpgrades()[0].Price;
    SaveOnDisk(price, 0);
    m_log.Clear();

    EXPECT_EQ(m_manager->BuyUpgrade(0, m_analytics), Purchase::Bought);

    // Having exactly the price is enough, and the balance ends at 0.
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 0);
    EXPECT_EQ(Save().CurrentData().MetaShopProgression, 1);
    EXPECT_EQ(Save().SaveCount(), 1);
    // Reads the file again with a newly derived key, which proves that the purchase reached the
    // disk and not just the values in memory.
    EXPECT_EQ(SaveSensitive::SaveUtility::Load(*SaveSensitive::EncryptionKeyUtility::DeriveKey()).Values,
              (SaveSensitive::SaveValues{0, 0, 1}));
    // Compares the entire line, spacing included, and the one-element vector also demands that a
    // single event was sent. The amount is the price and the id ends in the row index.
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Sink, Diamond, " + std::to_string(price) + ", Meta ,MetaUpgrade_0"}));
    // At progression 1 the first row is the sole one counted, so the total of its kind equals its
    // own value.
    EXPECT_FLOAT_EQ(m_manager->GetValueForUpgrade(m_manager->MetaUpgrades()[0].Upgrade), m_manager->MetaUpgrades()[0].Value);
}

// 50 diamonds cover the first shipped row, so the purchase gets past the price check and fails at
// the save. Diamonds and progression must both go back, or the player would lose money or gain a
// row that is not on disk.
TEST_F(MetaUpgrades, FailedSaveUndoesThePurchaseSendsNothingAndReportsIt) {
    SaveOnDisk(50, 0);
    const auto before = Save().CurrentData();
    const fs::path folder = engine::DataFolder::Path();
    {
        // An ordinary file cannot hold a folder, so a data path beneath it cannot be created and
        // the save fails without any change of permissions. The inner block closes the stream
        // first.
        std::ofstream blocker(folder / "blocker");
    }
    engine::DataFolder::SetPath(folder / "blocker" / "data");
    m_log.Clear();

    EXPECT_EQ(m_manager->BuyUpgrade(0, m_analytics), Purchase::SaveFailed);

    EXPECT_EQ(Save().CurrentData(), before);
    EXPECT_EQ(m_manager->GetRowState(0), UpgradeButtonState::NextToBuy);
    // A failed attempt does not count as a save.
    EXPECT_EQ(Save().SaveCount(), 0);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), 0u);
    EXPECT_EQ(CountWith(m_log, "undone"), 1u);

    // Once the folder can be written again the same row is bought.
    engine::DataFolder::SetPath(folder);
    // This works because the progression went back to 0, which leaves row 0 as the next one to
    // buy.
    EXPECT_EQ(m_manager->BuyUpgrade(0, m_analytics), Purchase::Bought);
    EXPECT_EQ(Save().CurrentData().MetaShopProgression, 1);
}

// One refused purchase: the saved progress, the index asked for, the shop to use and the result
// expected.
struct RefusalCase {
    std::string name;
    int32_t diamonds;
    int32_t bought;
    int index;
    std::vector<MetaUpgradeRow> rows;  // empty: the shipped shop
    Purchase result;
    // Whether a "purchase refused" line is expected. In this table TooFewDiamonds is the one
    // result that stays out of the log.
    bool logged;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedPurchase : public MetaUpgrades, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPurchase, ChangesNothingAndSavesNothing) {
    const RefusalCase& c = GetParam();
    SaveOnDisk(c.diamonds, c.bought);
    // With no rows given, the manager keeps the shop that its template brought along.
    if (!c.rows.empty()) UseRows(c.rows);
    const auto before = Save().CurrentData();
    m_log.Clear();

    EXPECT_EQ(m_manager->BuyUpgrade(c.index, m_analytics), c.result);

    // Covers the whole saved state in one comparison, so a partial change, such as diamonds taken
    // without a row gained, would also show.
    EXPECT_EQ(Save().CurrentData(), before);
    EXPECT_EQ(Save().SaveCount(), 0);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), 0u);
    EXPECT_EQ(CountWith(m_log, "purchase refused"), c.logged ? 1u : 0u);
}

// Each case leaves one reason to refuse: 100000 diamonds rule out the price where the row is
// wrong. EveryRowBought asks for index 2 of a two-row shop, which equals the progression but has
// no row. NegativePrice sets its row in memory, as the loader refuses such a file; buying at -5
// would turn 10 diamonds into 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPurchase,
    ::testing::Values(RefusalCase{"OneDiamondShort", 9, 0, 0, {}, Purchase::TooFewDiamonds, false},
                      RefusalCase{"NotTheNextRow", 100000, 0, 1, {}, Purchase::NotNextRow, true},
                      RefusalCase{"AlreadyBought", 100000, 2, 1, {}, Purchase::NotNextRow, true},
                      RefusalCase{"EveryRowBought", 100000, 2, 2, {{Kind::Reroll, 1.0f, 1}, {Kind::Reroll, 1.0f, 1}},
                                  Purchase::NotNextRow, true},
                      RefusalCase{"NegativePrice", 10, 0, 0, {{Kind::Reroll, 1.0f, -5}}, Purchase::NegativePrice, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MetaUpgrades, ShippedShopMixesEveryKindAtGrowingPrices) {
    const auto& rows = m_manager->MetaUpgrades();
    ASSERT_GE(rows.size(), 15u);
    std::set<Kind> kinds;
    for (size_t i = 0; i < rows.size(); ++i) {
        kinds.insert(rows[i].Upgrade);
        EXPECT_GT(rows[i].Value, 0.0f) << "row " << i;
        if (i > 0) {
            // Strict growth, together with the check below that the first price is above 0, means
            // that no shipped row is free.
            EXPECT_GT(rows[i].Price, rows[i - 1].Price) << "row " << i;
        }
    }
    // A set drops repeats, so reaching the full count shows that the shop has at least one row of
    // each kind.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(Orvane::k_metaUpgradeKindCount));
    EXPECT_GT(rows.front().Price, 0);

    // Adds up all the block damage rows, which is what a player with the whole shop bought has. A
    // byte ends at 255, so new rows of this kind have to stay within that total.
    float blocks = 0.0f;
    for (const auto& row : rows)
        if (row.Upgrade == Kind::PickaxeDamageBlocks) blocks += row.Value;
    EXPECT_LE(blocks, 255.0f) << "the pickaxe keeps its block damage in a byte";
}

// A null entry ends the test before it is dereferenced. The names go into a set, so two kinds that
// share a name would make the final count too small.
TEST_F(MetaUpgrades, EveryKindHasItsOwnDisplayDataWithAValueInItsShortText) {
    std::set<std::string> names;
    for (const Kind kind : Orvane::k_metaUpgradeKinds) {
        const auto display = m_manager->GetMetaUpgradeDisplayData(kind);
        ASSERT_NE(display, nullptr) << engine::EnumNameOf(kind);
        EXPECT_NE(display->ShortDescription.find("{value}"), std::string::npos) << display->Name;
        EXPECT_FALSE(display->LongDescription.empty()) << display->Name;
        EXPECT_NE(display->Icon, nullptr) << display->Name;
        names.insert(display->Name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(Orvane::k_metaUpgradeKindCount));
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// Validate gives the list exactly one row per kind, in the order of k_metaUpgradeKinds, whatever
// it held before. Here twelve rows, all Reroll, are cut to ten and get their kinds again by index.
TEST(MetaUpgradeDisplayDictionary, ValidationGivesOneRowPerKindInOrderAndKeepsTheDisplayData) {
    const auto display = std::make_shared<Orvane::MetaUpgradeDisplaySO>();
    MetaUpgradeDisplayDictionarySO dictionary;
    dictionary.Dictionary.resize(12);
    for (auto& row : dictionary.Dictionary) row.Upgrade = Kind::Reroll;
    dictionary.Dictionary[3].DisplayData = display;

    dictionary.Validate();
    ASSERT_EQ(dictionary.Dictionary.size(), 10u);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(dictionary.Dictionary[k].Upgrade, Orvane::k_metaUpgradeKinds[k]);
    // Display data stays at its index and does not move with the kind that the row had before.
    EXPECT_EQ(dictionary.Dictionary[3].DisplayData, display);

    // Cutting to two rows drops rows 2 to 9, so Validate has to add them again. The added rows
    // have the right kind but no display data.
    dictionary.Dictionary.resize(2);
    dictionary.Validate();
    ASSERT_EQ(dictionary.Dictionary.size(), 10u);
    EXPECT_EQ(dictionary.Dictionary[9].Upgrade, Kind::PickaxeDamageBlocks);
    EXPECT_EQ(dictionary.Dictionary[9].DisplayData, nullptr);
}

// A record file that the loader must refuse, with its type, the JSON of its fields and a part of
// the field path that the error has to contain.
struct BadFileCase {
    std::string name;
    std::string type;
    std::string fields;
    std::string field;  // expected in the error
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadShopFile : public LevelTest, public ::testing::WithParamInterface<BadFileCase> {};

// Builds a small assets folder inside the test's data folder and makes it the active one. It
// replaces the usual folder, so layers.json is copied in first.
TEST_P(BadShopFile, IsRefusedNamingTheField) {
    const BadFileCase& c = GetParam();
    const fs::path assets = m_data.Path() / "assets";
    fs::create_directories(assets / "config");
    fs::create_directories(assets / "data");
    fs::copy_file(fs::path(FixtureAssets()) / "config" / "layers.json", assets / "config" / "layers.json");
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // closed before it is loaded.
    std::ofstream(assets / "data" / "bad.json") << R"({"kind": "record", "type": ")" << c.type << R"(", "fields": )"
                                                 << c.fields << "}";
    engine::Assets::SetFolder(assets.string());

    try {
        engine::Assets::LoadRecord("data/bad");
        // FAIL records a failure and returns, so a bad file that loads without an exception cannot
        // pass.
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.Field()).find(c.field), std::string::npos) << e.what();
    }
}

// DictionaryTooShort has one row where ten are needed. DictionaryOutOfOrder names ten different
// kinds, so nothing but their order is left to refuse, and the null display data is the same in
// both.
INSTANTIATE_TEST_SUITE_P(
    Files, BadShopFile,
    ::testing::Values(
        BadFileCase{"NegativePrice", "MetaUpgradeListSO",
                    R"({"MetaUpgrades": [{"Upgrade": "Reroll", "Value": 1, "Price": -1}]})", "Price"},
        BadFileCase{"UnknownKind", "MetaUpgradeListSO",
                    R"({"MetaUpgrades": [{"Upgrade": "Jetpack", "Value": 1, "Price": 1}]})", "Upgrade"},
        BadFileCase{"DictionaryTooShort", "MetaUpgradeDisplayDictionarySO",
                    R"({"Dictionary": [{"Upgrade": "PickaxeDamage", "DisplayData": null}]})", "Dictionary"},
        BadFileCase{"DictionaryOutOfOrder", "MetaUpgradeDisplayDictionarySO",
                    R"({"Dictionary": [{"Upgrade": "PlayerHP", "DisplayData": null}, {"Upgrade": "PickaxeDamage", "DisplayData": null},
                                       {"Upgrade": "TowerDamageMultiplier", "DisplayData": null}, {"Upgrade": "ElevatorHP", "DisplayData": null},
                                       {"Upgrade": "StartWithUpgrade", "DisplayData": null}, {"Upgrade": "Reroll", "DisplayData": null},
                                       {"Upgrade": "BiggerPickaxe", "DisplayData": null}, {"Upgrade": "StartWithBlocks", "DisplayData": null},
                                       {"Upgrade": "PlayerSpeed", "DisplayData": null}, {"Upgrade": "PickaxeDamageBlocks", "DisplayData": null}]})",
                    "Dictionary"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gametest
