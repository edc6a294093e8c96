// Card drawing and choosing over Level_1 with test towers: the pool the roll names and the order
// of the fallbacks, requirements fulfilled level-wide and the element cap counted per manager, a
// tower whose draw is empty, a request that waits while another choice is open and draws when its
// turn comes, chained level-ups, and rerolls that replace only the open menu.

#include "game/progression/UpgradeTestSupport.h"
#include "game/ui/CardLayout.h"

#include "src/core/GameStatsManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"
#include "src/ui/ChoiceButton.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;
using Orvane::GameUI::ChoicePanel;
using Orvane::GameUI::UpgradeMenu;

// Keeps the order of the draw, so tests that compare vectors check which pool was tried first as
// well as which cards came. The pointers are dereferenced unchecked, so a null card would crash
// here.
std::vector<std::string> Names(const std::vector<const ChoiceOptionUpgradeSO*>& cards) {
    std::vector<std::string> out;
    for (const auto* card : cards) out.push_back(card->Name);
    return out;
}

// For draws whose order hangs on a random roll. Order is lost and equal names fall together, so
// use Names where either matters.
std::set<std::string> NameSet(const std::vector<const ChoiceOptionUpgradeSO*>& cards) {
    // Held in a local because begin and end must come from the same vector; two calls to Names
    // would give iterators into two different temporaries.
    const std::vector<std::string> names = Names(cards);
    return {names.begin(), names.end()};
}

// A tower lists record: the named arrays get the given levels, every other array is empty.
std::string TowerLists(const std::vector<std::pair<std::string, std::string>>& arrays) {
    // Names outside this table are dropped without an error: a misspelt array in `arrays` leaves
    // its list empty and the draw short of cards.
    static const char* k_arrays[] = {"FireRateUpgradeCommon", "FireRateUpgradeRare", "RangeUpgradeCommon",
                                     "RangeUpgradeRare",      "DamageUpgradeCommon", "DamageUpgradeEpic",
                                     "ApplyFireTower",        "ApplyIceTower",       "ApplyElectricityTower",
                                     "ApplyRockTower"};
    std::string fields;
    for (const char* name : k_arrays) {
        std::string levels = "[]";
        // The loop has no early exit, so when an array is given twice the last entry wins.
        for (const auto& [array, given] : arrays)
            if (array == name) levels = given;
        // The comma goes in front of each field but the first, which keeps the JSON valid without
        // trimming a trailing one.
        fields += std::string(fields.empty() ? "" : ", ") + "\"" + name + "\": " + levels;
    }
    return R"({"kind": "record", "type": "TowerUpgradeListsSO", "fields": {)" + fields + "}}";
}

// One level of a tower list: the shipped card and its value fields.
std::string Lvl(const std::string& card, const std::string& value = "") {
    // `value` is raw JSON without a leading comma. For example, card Tower_Range_Common_1 with
    // "RangePercentageBoost": 10 gives {"ChoiceData": "@data/cards/tower/Tower_Range_Common_1",
    // "RangePercentageBoost": 10}; with no value only the card reference is written.
    return R"({"ChoiceData": "@data/cards/tower/)" + card + "\"" + (value.empty() ? "" : ", " + value) + "}";
}

class CardChoice : public UpgradeTest {
protected:
    // A tower object made from a template over `lists` (test/<name>) with the weights
    // test/<name>_weights and m_choiceMaxCount `maxCount`, initialised like a started tower.
    TowerUpgradeManager& MakeTower(const std::string& name, const std::string& lists, int maxCount = 3,
                                   const std::string& weights = "70, 25, 5") {
        // `name` becomes the path of three assets: the lists, the weights and the template. Two
        // towers in one test therefore need different names, or the second would write over the
        // first one's files.
        WriteAsset("data/test/" + name, lists);
        std::string w = weights;
        // The sscanf format separates numbers by white space only, so a comma would stop it after
        // the first one. "70, 25, 5" is read as common 70, rare 25 and epic 5.
        std::replace(w.begin(), w.end(), ',', ' ');
        // Zeros stand for weights that sscanf does not reach, so a shorter string still gives
        // defined values.
        float c = 0, r = 0, e = 0;
        sscanf(w.c_str(), "%f %f %f", &c, &r, &e);
        WriteAsset("data/test/" + name + "_weights",
                   R"({"kind": "record", "type": "UpgradeDropPercentagesSO", "fields": {"CommonDropPercentage": )" +
                       std::to_string(c) + R"(, "RareDropPercentage": )" + std::to_string(r) +
                       R"(, "EpicDropPercentage": )" + std::to_string(e) + "}}");
        // The template refers to the two records by path, so they are written first and all three
        // exist before LoadTemplate runs.
        WriteAsset("templates/test/" + name, R"({"kind": "template", "name": ")" + name + R"(", "components": [
            {"type": "TowerUpgradeManager", "fields": {
                "m_upgradeDropPercentages": "@data/test/)" + name + R"(_weights",
                "m_upgradeSelectSound": "SFX_UI_UpgradeSelect", "m_choiceMaxCount": )" + std::to_string(maxCount) + R"(,
                "m_upgradeListsData": "@data/test/)" + name + R"("}}]})");
        // Both the template and the component are dereferenced at once; a wrong type name in the
        // JSON above would crash here and not fail an expectation.
        auto& manager = *engine::Assets::LoadTemplate("templates/test/" + name)->Instantiate().GetComponent<TowerUpgradeManager>();
        manager.Initialize();
        return manager;
    }

    // Each test calls this before MakeTower, so the level has run a step before a test tower joins
    // it. Panel also relies on it, since it goes through the scene manager's instance.
    Orvane::GameSceneManager& Level() {
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        Step();
        return root;
    }

    // Looked up anew on each call instead of being kept, so a test holds no panel pointer from
    // before its level was loaded.
    ChoicePanel& Panel() { return *Orvane::GameSceneManager::Instance()->GameUI()->GetChoicePanel(); }

    // The card of the open menu with that name.
    const ChoiceOptionUpgradeSO* Card(const std::string& name) {
        // Searches the cards now on the panel, not those of an earlier GetLevelUpChoices call,
        // which is a draw of its own. A missing name fails the test but does not end it: the null
        // result goes on to the caller's Choose.
        for (const auto* card : Panel().Cards())
            if (card->Name == name) return card;
        ADD_FAILURE() << "no card " << name << " on the panel";
        return nullptr;
    }

    // One single-level list per rarity. The cards' own names are Quick Loader (common), Rapid Fire
    // (rare) and Devastator (epic), which is what the expectations compare. No value fields are
    // given because these tests look at the cards and not at the boosts.
    const std::string k_threeRarities = TowerLists({{"FireRateUpgradeCommon", "[" + Lvl("Tower_FireRate_Common_1") + "]"},
                                                    {"FireRateUpgradeRare", "[" + Lvl("Tower_FireRate_Rare_1") + "]"},
                                                    {"DamageUpgradeEpic", "[" + Lvl("Tower_Damage_Epic_1") + "]"}});
};

// `weights` uses MakeTower's order of common, rare, epic; `drawn` is the full expected order and
// not just a set.
struct PoolCase {
    const char* name;
    const char* weights;
    std::vector<std::string> drawn;
};

class CardPools : public CardChoice, public ::testing::WithParamInterface<PoolCase> {};

// One card of each rarity: the roll names the first pool, the fallbacks follow their fixed order.
TEST_P(CardPools, TheRollNamesThePoolTriedFirst) {
    Level();
    // The limit of 3 equals the number of cards, so nothing is cut and the whole fallback order
    // can be seen.
    TowerUpgradeManager& tower = MakeTower("pools", k_threeRarities, 3, GetParam().weights);
    // Twenty draws show that the result does not depend on the random value when one weight holds
    // everything. They also show that drawing alone uses up no level: the same three cards come
    // back each time.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Names(tower.GetLevelUpChoices()), GetParam().drawn) << GetParam().name;
}

// Epic falls back to rare, then common. Rare falls back to common before epic, and common to rare
// before epic. With all weights at zero the order is the same as for a common roll, so a tower
// without weights still offers cards.
INSTANTIATE_TEST_SUITE_P(
    Weights, CardPools,
    ::testing::Values(PoolCase{"EpicBand", "0, 0, 100", {"Devastator", "Rapid Fire", "Quick Loader"}},
                      PoolCase{"RareBand", "0, 100, 0", {"Rapid Fire", "Quick Loader", "Devastator"}},
                      PoolCase{"CommonBand", "100, 0, 0", {"Quick Loader", "Rapid Fire", "Devastator"}},
                      PoolCase{"NoWeightTakesCommonFirst", "0, 0, 0", {"Quick Loader", "Rapid Fire", "Devastator"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardChoice, ADebugCardComesFirstWhateverTheRoll) {
    Level();
    // Written before MakeTower because the tower's lists refer to this card by path.
    WriteAsset("data/test/cards/debug", R"({"kind": "record", "type": "ChoiceOptionTowerUpgradeSO", "fields": {
        "Name": "Debug Range", "Rarity": "Debug", "Upgrade": "Tower_Range_Common"}})");
    // The debug card sits in a common array, yet its own Rarity field ranks it. The roll is fixed
    // on epic and the limit is 2: the debug card takes the first place, Devastator the second, and
    // the common Quick Loader no longer fits.
    TowerUpgradeManager& tower = MakeTower(
        "debug",
        TowerLists({{"FireRateUpgradeCommon", "[" + Lvl("Tower_FireRate_Common_1") + "]"},
                    {"DamageUpgradeEpic", "[" + Lvl("Tower_Damage_Epic_1") + "]"},
                    {"RangeUpgradeCommon", R"([{"ChoiceData": "@data/test/cards/debug", "RangePercentageBoost": 10}])"}}),
        2, "0, 0, 100");
    EXPECT_EQ(Names(tower.GetLevelUpChoices()), (std::vector<std::string>{"Debug Range", "Devastator"}));
}

TEST_F(CardChoice, NoMoreCardsThanTheMostOneChoiceOffersAndNoneTwice) {
    Level();
    TowerUpgradeManager& one = MakeTower("one", k_threeRarities, 1);
    // A limit of zero must give an empty draw, although three cards could be offered.
    TowerUpgradeManager& none = MakeTower("none", k_threeRarities, 0);
    EXPECT_EQ(one.GetLevelUpChoices().size(), 1u);
    EXPECT_TRUE(none.GetLevelUpChoices().empty());
    // A limit above the supply gives what there is: 5 allowed, 3 available, 3 drawn.
    TowerUpgradeManager& all = MakeTower("all", k_threeRarities, 5);
    EXPECT_EQ(NameSet(all.GetLevelUpChoices()), (std::set<std::string>{"Devastator", "Rapid Fire", "Quick Loader"}));
}

// Fire applied to one tower unlocks the fire card for every manager of the level; two elements
// close the apply cards to that tower only.
TEST_F(CardChoice, RequirementsAreLevelWideAndTheElementCapIsPerManager) {
    Level();
    WriteAsset("data/test/cards/needs_fire", R"({"kind": "record", "type": "ChoiceOptionTowerUpgradeSO", "fields": {
        "Name": "Burning Sight", "Rarity": "Rare", "Requirement": "FireApplied", "Upgrade": "Tower_Range_Rare"}})");
    const std::string lists = TowerLists(
        {{"FireRateUpgradeCommon", "[" + Lvl("Tower_FireRate_Common_1") + "]"},
         {"RangeUpgradeRare", R"([{"ChoiceData": "@data/test/cards/needs_fire", "RangePercentageBoost": 25}])"},
         {"ApplyFireTower", "[" + Lvl("ApplyElement_Fire_Tower_1") + "]"},
         {"ApplyIceTower", "[" + Lvl("ApplyElement_Ice_Tower_1") + "]"},
         {"ApplyElectricityTower", "[" + Lvl("ApplyElement_Electricity_Tower_1") + "]"}});
    // The limit of 10 exceeds the five cards in the lists, so each open card is drawn and the sets
    // below show eligibility alone, whatever the roll. It also guarantees that Card finds the card
    // to pick.
    TowerUpgradeManager& first = MakeTower("first", lists, 10);
    TowerUpgradeManager& second = MakeTower("second", lists, 10);
    const std::set<std::string> apply{"Fire Shots", "Ice Shots", "Shock Shots"};
    std::set<std::string> offered = apply;
    offered.insert("Quick Loader");
    EXPECT_EQ(NameSet(first.GetLevelUpChoices()), offered) << "the fire card waits for fire";

    // The pick has to go through the menu: GetLevelUpChoices only draws, while Choose applies the
    // card and so fulfils FireApplied.
    first.OpenUpgradeTower();
    Panel().Choose(Card("Fire Shots"));
    // Fire Shots is gone because its list had one level, and Burning Sight has taken its place
    // because fire is now applied.
    offered = {"Quick Loader", "Burning Sight", "Ice Shots", "Shock Shots"};
    EXPECT_EQ(NameSet(first.GetLevelUpChoices()), offered);
    first.OpenUpgradeTower();
    Panel().Choose(Card("Ice Shots"));
    EXPECT_EQ(first.AppliedElement(), 2);
    // Shock Shots disappears though it was never picked: two elements are applied, and that closes
    // the remaining apply card.
    EXPECT_EQ(NameSet(first.GetLevelUpChoices()), (std::set<std::string>{"Quick Loader", "Burning Sight"}));
    // The second tower has picked nothing, so the three apply cards stay open to it. Burning Sight
    // is open too, because the first tower's fire counts for the whole level.
    offered = apply;
    offered.insert({"Quick Loader", "Burning Sight"});
    EXPECT_EQ(NameSet(second.GetLevelUpChoices()), offered) << "the other tower counts its own elements";
}

TEST_F(CardChoice, ATowersLastCardCompletesItsListsAndAnEmptyDrawTakesTheTagBack) {
    Orvane::GameSceneManager& root = Level();
    // The default weights rarely roll epic, but the fallbacks reach the only card from the other
    // pools too, so the menu opens on any roll.
    TowerUpgradeManager& tower = MakeTower("single", TowerLists({{"DamageUpgradeEpic", "[" + Lvl("Tower_Damage_Epic_1") + "]"}}));
    // The counters are declared before the subscriptions, so the handles are destroyed first and
    // the lambdas' references stay valid for as long as they are held.
    std::vector<int> applied;
    int completed = 0;
    auto a = tower.AppliedUpgradeChanged.Subscribe([&](int count) { applied.push_back(count); });
    auto c = tower.UpgradeListCompleted.Subscribe([&] { ++completed; });
    // Drops the sounds of loading the level, so the last one recorded below belongs to the pick.
    engine::Audio::Recorder()->ClearPlayed();

    tower.OpenUpgradeTower();
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::TowerUpgrade);
    EXPECT_EQ(tower.GetObject().Tag(), "UpgradingTower");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Panel().Choose(Card("Devastator"));
    EXPECT_EQ(tower.GetObject().Tag(), "Untagged");
    EXPECT_EQ(applied, std::vector<int>{1});
    EXPECT_EQ(completed, 1);
    // The number after the name is the level index, counted from zero: the first level of the list
    // logs 0.
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent] Choice: Devastator, 0"), 1u);
    // An assertion and not an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(engine::Audio::Recorder()->Played().empty());
    EXPECT_EQ(engine::Audio::Recorder()->Played().back().group, "SFX_UI_UpgradeSelect");

    // The only level has been used, so this draw is empty. No menu opens, and the tag, the time
    // scale and the pause hold must all end as if nothing had been asked for; a pause left behind
    // would freeze the game with no menu to end it.
    tower.OpenUpgradeTower();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(tower.GetObject().Tag(), "Untagged") << "an empty draw keeps no tower tagged";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(root.GameUI()->IsPauseHeld(Orvane::GameUI::GameUIManager::PauseHolder::CardMenu));
}

// A level-up and a tower level in the same frame: the tower's request waits, untagged, and draws
// when the miner's choice ends; the game stays paused between the two.
TEST_F(CardChoice, ARequestMadeWhileAChoiceIsOpenWaitsAndDrawsWhenItOpens) {
    Orvane::GameSceneManager& root = Level();
    // Putting all the weight on epic makes the order of the later draw predictable.
    TowerUpgradeManager& tower = MakeTower("waiting", k_threeRarities, 3, "0, 0, 100");
    // The event is raised by hand, which opens the miner's menu without any experience being
    // gained.
    root.ExperienceManager()->LevelUp.Raise(2);
    tower.OpenUpgradeTower();
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::PlayerUpgrade);
    EXPECT_EQ(tower.GetObject().Tag(), "Untagged");
    EXPECT_EQ(root.GameUI()->WaitingChoiceCount(), 1u);

    // Which card is picked does not matter here; ending the first choice is what lets the waiting
    // request open, within this same call.
    Panel().Choose(Panel().Cards().front());
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::TowerUpgrade);
    EXPECT_EQ(Names(Panel().Cards()), (std::vector<std::string>{"Devastator", "Rapid Fire", "Quick Loader"}));
    EXPECT_EQ(tower.GetObject().Tag(), "UpgradingTower");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // A slot completed meanwhile: its tower-kind menu comes after the tower's cards.
    const ChoiceOptionSO* built = nullptr;
    // Asked for while the tower's menu is open, so it queues behind it and the open menu stays as
    // it is.
    root.GameUI()->OpenTowerChoice([&](const ChoiceOptionSO* option) { built = option; });
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::TowerUpgrade);
    Panel().Choose(Card("Rapid Fire"));
    // The index counts from zero, so one pick leaves the list at 0.
    EXPECT_EQ(tower.GetUpgradeList(TowerUpgradeEnumList::Tower_FireRate_Rare)->UpgradeIndex(), 0);
    ASSERT_TRUE(Panel().IsOpen());
    // Menu is an optional that names upgrade menus only; it is empty for a choice between kinds of
    // tower, so the header text tells that menu apart.
    EXPECT_FALSE(Panel().Menu().has_value()) << "the tower-kind menu";
    EXPECT_EQ(Panel().HeaderText(), "Tower Choice");
    // This card was never offered. The panel hands the picked pointer to the callback as it is,
    // which the comparison of addresses below checks.
    ChoiceOptionTowerSO kind;
    Panel().Choose(&kind);
    EXPECT_EQ(built, &kind);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Experience enough for three levels: each chosen card takes the next level at once.
TEST_F(CardChoice, LevelsGainedTogetherAreHandedOutOneChoiceAfterTheOther) {
    Orvane::GameSceneManager& root = Level();
    Orvane::Experience::ExperienceManager& experience = *root.ExperienceManager();
    int levelUps = 0;
    auto sub = experience.LevelUp.Subscribe([&](int) { ++levelUps; });
    // One call takes one level at most, however much is added, so just one level-up is seen before
    // the first pick.
    experience.AddExperience(100000);
    ASSERT_EQ(levelUps, 1);
    int choices = 0;
    // Each next choice opens within the pick, in the same frame.
    while (Panel().IsOpen() && choices < 100) {
        ++choices;
        // Choosing closes this menu and may open the next before it returns. The bound of 100 in
        // the loop ends the test if menus never stop coming.
        Panel().Choose(Panel().Cards().front());
    }
    EXPECT_GT(levelUps, 2);
    EXPECT_EQ(choices, levelUps) << "one choice per level";
    EXPECT_EQ(root.PlayerUpgradeManager()->AppliedUpgrade(), choices);
}

// A tower card's stars count the list of the tower tagged as being upgraded; with no tagged tower
// the card shows none.
TEST_F(CardChoice, TowerCardStarsFollowTheTaggedTower) {
    Orvane::GameSceneManager& root = Level();
    const std::string levels = "[" + Lvl("Tower_Range_Common_1", "\"RangePercentageBoost\": 10") + ", " +
                               Lvl("Tower_Range_Common_2", "\"RangePercentageBoost\": 20") + ", " +
                               Lvl("Tower_Range_Common_3", "\"RangePercentageBoost\": 30") + "]";
    TowerUpgradeManager& tower = MakeTower("stars", TowerLists({{"RangeUpgradeCommon", levels}}));
    tower.OpenUpgradeTower();
    // With a single card in the lists the menu has one button, and the assertion keeps front()
    // valid below.
    ASSERT_EQ(Panel().Buttons().size(), 1u);
    // The yellow stars include the level on offer: the first of three levels shows 1 yellow and 2
    // black.
    EXPECT_EQ(Panel().Buttons().front()->YellowStarCount(), 1);
    EXPECT_EQ(Panel().Buttons().front()->BlackStarCount(), 2);
    EXPECT_FLOAT_EQ(Panel().Buttons().front()->Content()->GetPadding().Top, 50.0f);
    EXPECT_TRUE(ColumnFits(*Panel().Buttons().front())) << "lowered under the tower frame, stars included";
    // The pointer is taken before Choose, while the menu still shows the card.
    const ChoiceOptionUpgradeSO* card = Panel().Cards().front();
    Panel().Choose(card);

    // Opened straight through the UI instead of OpenUpgradeTower, so no tower is tagged while the
    // buttons are built. The callback is empty because nothing is picked here.
    root.GameUI()->OpenUpgradeChoice({tower.GetUpgradeList(TowerUpgradeEnumList::Tower_Range_Common)->GetNextUpgradeChoice()}, {},
                                     UpgradeMenu::TowerUpgrade);
    EXPECT_EQ(Panel().Buttons().front()->YellowStarCount(), 0) << "no tower carries the tag";
    EXPECT_EQ(Panel().Buttons().front()->BlackStarCount(), 0);
}

// A pick that is not one of the manager's cards (another owner's, or none) is refused with an
// error; nothing advances and the tower's tag is still taken back.
TEST_F(CardChoice, APickOfAnotherOwnersCardIsRefused) {
    Orvane::GameSceneManager& root = Level();
    TowerUpgradeManager& tower = MakeTower("refusing", k_threeRarities);
    int applied = 0;
    auto sub = tower.AppliedUpgradeChanged.Subscribe([&](int) { ++applied; });
    tower.OpenUpgradeTower();
    // A real upgrade card, but from the miner's lists. It has the same base type as a tower card,
    // so the manager can refuse it only by looking through its own lists.
    const ChoiceOptionUpgradeSO* playerCard =
        root.PlayerUpgradeManager()->GetUpgradeList(PlayerUpgradeEnumList::Player_MoveSpeed)->GetNextUpgradeChoice();
    Panel().Choose(playerCard);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(ErrorCount(m_log), 1u);
    EXPECT_EQ(tower.GetObject().Tag(), "Untagged");
    // Opening again works only if the refused pick ended the first choice fully. The error count
    // runs over the whole test, so it reaches 2 after the null pick.
    tower.OpenUpgradeTower();
    Panel().Choose(nullptr);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(ErrorCount(m_log), 2u);
}

// Gives each test one reroll to spend, by raising the saved shop progression before the test loads
// its level.
class Rerolls : public CardChoice {
protected:
    void SetUp() override {
        CardChoice::SetUp();
        // The shop's third row is the first reroll.
        for (int row = 0; row < 3; ++row) Orvane::PlayerSave::PlayerSaveManager::Instance().IncMetaShopProgression();
    }
};

TEST_F(Rerolls, ARerollSpendsOneAndReplacesOnlyTheOpenMenu) {
    Orvane::GameSceneManager& root = Level();
    Orvane::GameStatsManager& stats = *root.GameStatsManager();
    ASSERT_EQ(stats.RerollLeft(), 1);
    TowerUpgradeManager& tower = MakeTower("rerolled", k_threeRarities);
    root.ExperienceManager()->LevelUp.Raise(2);
    tower.OpenUpgradeTower();
    // Counts log lines, whatever the name says. It is read after the first level-up, so that
    // request is already in the base number and the reroll must add exactly one.
    const size_t levelUpSounds = CountWith(m_log, "Player upgrade choice requested");

    Panel().Reroll();
    EXPECT_EQ(stats.RerollLeft(), 0);
    EXPECT_EQ(CountWith(m_log, "Player upgrade choice requested"), levelUpSounds + 1);
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::PlayerUpgrade);
    EXPECT_EQ(Panel().Cards().size(), 3u);
    EXPECT_EQ(root.GameUI()->WaitingChoiceCount(), 1u) << "the waiting tower stays waiting";
    // Asking with none left must not take the count below zero.
    Panel().Reroll();
    EXPECT_EQ(stats.RerollLeft(), 0) << "none left: nothing happens";

    // The waiting tower opens as usual after a rerolled choice, so the reroll has left the queue
    // intact.
    Panel().Choose(Panel().Cards().front());
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::TowerUpgrade);
}

TEST_F(Rerolls, ATowerMenuWithNoTaggedTowerSpendsNoReroll) {
    Orvane::GameSceneManager& root = Level();
    TowerUpgradeManager& tower = MakeTower("lost", k_threeRarities);
    tower.OpenUpgradeTower();
    // Taking the tag away by hand leaves a tower menu open whose tower cannot be found. The reroll
    // must notice this before it spends anything.
    tower.GetObject().SetTag("Untagged");
    Panel().Reroll();
    EXPECT_EQ(root.GameStatsManager()->RerollLeft(), 1);
    // With the tag back the same menu can be rerolled, and the tower has to keep its tag
    // afterwards, or its cards would lose their stars.
    tower.GetObject().SetTag("UpgradingTower");
    Panel().Reroll();
    EXPECT_EQ(root.GameStatsManager()->RerollLeft(), 0);
    EXPECT_EQ(Panel().Menu(), UpgradeMenu::TowerUpgrade);
    EXPECT_EQ(tower.GetObject().Tag(), "UpgradingTower");
}

}  // namespace
}  // namespace gametest
