// Every analytics event from the code that sends it in play, with both of its traces: the engine
// log's line and the records appended to analytics.jsonl in the data folder. A run started and
// won, a run lost in its first wave by the miner's death and by the elevator's destruction, the
// first shop row bought, a tower kind picked in a slot's menu, and player and tower cards chosen
// with the index of the level they take.

#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/MainMenuSceneManager.h"
#include "src/core/PhaseManager.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/data/LevelCurveSO.h"
#include "src/defences/AbstractTower.h"
#include "src/defences/Elevator.h"
#include "src/defences/TowerSlot.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/UpgradeSelectionButton.h"
#include "src/ui/UpgradeSelectionPopup.h"
#include "src/ui/UpgradeSelectionScroll.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {
namespace {

using nlohmann::json;
using Orvane::GameSceneManager;

// The records of the data folder's analytics file from the `from`-th on, one object per line.
std::vector<json> Records(size_t from = 0) {
    // When the file does not exist yet, the first getline fails and the result is empty, so a call
    // before the first event gives a size of 0.
    std::vector<json> records;
    std::ifstream in(engine::Analytics::FilePath());
    size_t index = 0;
    for (std::string line; std::getline(in, line); ++index) {
        if (index < from) continue;
        // With exceptions switched off, a bad line comes back as a discarded value instead of
        // throwing. It is reported as a failure and still kept, so positions in the result go on
        // matching lines of the file.
        json record = json::parse(line, nullptr, false);
        if (record.is_discarded()) ADD_FAILURE() << "not one JSON object: " << line;
        records.push_back(std::move(record));
    }
    return records;
}

// Builds the expected progression record. Three plain strings in inner braces become a JSON array,
// while the outer pairs that start with a string become an object. Comparing objects ignores key
// order, but a missing or extra key makes them differ.
json Progression(const std::string& status, const std::string& scene, const std::string& wave,
                 std::optional<int> score = std::nullopt) {
    json record = {{"event", "progression"}, {"status", status}, {"progression", {scene, wave, ""}}};
    // The key is left out when there is no score, which is not the same as a score of 0: a defeat
    // worth 0 must still carry "score": 0.
    if (score) record["score"] = *score;
    return record;
}

// Expected record of diamonds gained ("Source") or spent ("Sink"). The tests pair it with a design
// record that repeats the flow, the item id and the amount.
json Resource(const std::string& flow, int amount, const std::string& itemType, const std::string& itemId) {
    return {{"event", "resource"}, {"flow", flow},         {"currency", "Diamond"},
            {"amount", amount},    {"itemType", itemType}, {"itemId", itemId}};
}

// Diamond events pass a value, card and tower choices do not. An absent value leaves the key out
// of the record.
json Design(const std::string& id, std::optional<int> value = std::nullopt) {
    json record = {{"event", "design"}, {"eventId", id}};
    if (value) record["value"] = *value;
    return record;
}

// Narrows the captured log to the analytics lines, so other messages logged in the same steps
// cannot upset the exact comparisons.
std::vector<std::string> EventLines(const engine::LogCapture& log) { return LinesWith(log, {"[GameAnalyticsEvent]"}); }

// --- The level root: start, victory, defeat ---------------------------------------------------

using RunEvents = LevelTest;

TEST_F(RunEvents, AWonRunSendsItsStartThenItsDiamondsAndItsCompletion) {
    GameSceneManager& root = LoadLevel("Level_Test");
    EXPECT_EQ(EventLines(m_log), std::vector<std::string>{"[GameAnalyticsEvent] Progression: Start, Level_Test, , "});
    // Reading from record 0 also checks that nothing else was sent while the level loaded. It
    // relies on the data folder having no records when the test begins.
    EXPECT_EQ(Records(), std::vector<json>{Progression("Start", "Level_Test", "")});

    root.GameStatsManager()->AddDiamondCollected(5);
    m_log.Clear();
    // Clearing the log does not touch the file, which is only appended to, so the count taken here
    // marks where the new records begin.
    const size_t before = Records().size();
    root.TriggerGameVictory();

    // The extra parentheses around the vector are needed because the preprocessor would split the
    // macro's arguments at the commas inside bare braces.
    EXPECT_EQ(EventLines(m_log), (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Source, Diamond, 5, Core ,Level_Test",
                                                           "[GameAnalyticsEvent] Progression: Complete, Level_Test, , "}));
    // Two log lines stand against three records: the diamonds leave one line in the log but a
    // resource and a design record in the file.
    EXPECT_EQ(Records(before), (std::vector<json>{Resource("Source", 5, "Core", "Level_Test"),
                                                  Design("Source:Diamond:Level_Test", 5),
                                                  Progression("Complete", "Level_Test", "")}));
}

struct DefeatCase {
    std::string name;
    bool elevator;  // destroyed; otherwise the miner dies
    int diamonds;
    // Expected score of the Fail event. It is not the diamond count: the elevator case collects 3
    // diamonds and expects 1.
    int score;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
// It has to stay in the same namespace as DefeatCase.
void PrintTo(const DefeatCase& c, std::ostream* os) { *os << c.name; }

// The shipped level: its elevator has a life.
class RunLost : public LevelTest, public ::testing::WithParamInterface<DefeatCase> {
protected:
    RunLost() : LevelTest(GameAssets()) {}
};

// The end comes from the miner's or the elevator's own life reaching zero during the first wave.
TEST_P(RunLost, InTheFirstWaveSendsTheDiamondsThenTheFailWithItsScore) {
    const DefeatCase& c = GetParam();
    GameSceneManager& root = LoadLevel("Level_1");
    Step(2);
    // The expected "Wave_0" rests on this index, so the test stops here if the two frames did not
    // leave the level in its first wave.
    ASSERT_EQ(root.PhaseManager()->CurrentInvasionIndex(), 0);
    root.GameStatsManager()->AddDiamondCollected(c.diamonds);
    m_log.Clear();
    const size_t before = Records().size();

    if (c.elevator) {
        ASSERT_TRUE(root.Elevator() && root.Elevator()->Damageable());
        Orvane::Entity::Damageable& life = *root.Elevator()->Damageable();
        // Exactly the maximum life is enough to bring a full life to zero.
        life.TakeDamage(life.MaxLife(), false);
    } else {
        ASSERT_TRUE(root.Player() && root.Player()->Damageable());
        Orvane::Entity::Player::PlayerCharacter& miner = *root.Player();
        // Twice the maximum life leaves a margin. The cast gives the null argument a definite
        // pointer type to match against the parameter.
        miner.TakeDamage(miner.Damageable()->MaxLife() * 2.0f, static_cast<Orvane::Entity::Entity*>(nullptr), {}, 0.0f,
                         nullptr);
    }

    // No frame is stepped after the damage, so the run has to end, and its events have to be sent,
    // inside the damage call itself.
    ASSERT_TRUE(root.HasRunEnded());
    const std::string amount = std::to_string(c.diamonds);
    // In the log the score takes the last field, which a start or a victory leaves empty: the
    // elevator case ends with "Fail, Level_1, Wave_0, 1". In the record the third progression item
    // stays empty and the score has its own key. With 0 diamonds the resource event is still
    // expected, with amount 0.
    EXPECT_EQ(EventLines(m_log),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Source, Diamond, " + amount + ", Core ,Level_1",
                                        "[GameAnalyticsEvent] Progression: Fail, Level_1, Wave_0, " + std::to_string(c.score)}));
    EXPECT_EQ(Records(before),
              (std::vector<json>{Resource("Source", c.diamonds, "Core", "Level_1"), Design("Source:Diamond:Level_1", c.diamonds),
                                 Progression("Fail", "Level_1", "Wave_0", c.score)}));
}

// The lambda turns the case name into the end of the test's name, so names must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Reasons, RunLost,
                         ::testing::Values(DefeatCase{"MinerDiedWithNoDiamonds", false, 0, 0},
                                           DefeatCase{"ElevatorDestroyed", true, 3, 1}),
                         [](const auto& info) { return info.param.name; });

// --- The shop --------------------------------------------------------------------------------

class ShopEvents : public LevelTest {
protected:
    ShopEvents() : LevelTest(GameAssets()) {}
};

TEST_F(ShopEvents, TheFirstRowBoughtWithItsExactPriceIsSentAsMetaUpgrade0) {
    using Orvane::MainMenuSceneManager;
    const auto rows = engine::Assets::Load<Orvane::MetaUpgradeListSO>("data/meta/MetaUpgradeListData");
    // The price is read from the shipped list, so a change of price does not break the test. An
    // empty list makes at() throw, which fails the test.
    const int32_t price = rows->MetaUpgrades.at(0).Price;
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    // The save is written first, then Save() is reset, and the menu is loaded last, so that the
    // shop opens on the balance prepared here.
    ASSERT_TRUE(SaveSensitive::SaveUtility::Save({price, 0, 0}, *key));
    Save().Reset();
    engine::SceneManager::LoadScene("MainMenu");
    Step();
    ASSERT_NE(MainMenuSceneManager::Instance(), nullptr);
    Orvane::MainMenu::MainMenuUI* menu = MainMenuSceneManager::Instance()->MainMenu();
    ASSERT_TRUE(menu && menu->UpgradeSelectionScroll());
    menu->OpenUpgrades();
    Orvane::MainMenu::UpgradeSelection::UpgradeSelectionScroll& shop = *menu->UpgradeSelectionScroll();
    ASSERT_FALSE(shop.Buttons().empty());
    // Confirms that the first button stands for the row whose price was saved, before it is
    // clicked.
    ASSERT_EQ(shop.Buttons()[0]->AttachedData().Price, price);
    // The click on the row comes before the log is cleared and the records are counted, so what
    // follows is compared for the purchase alone.
    shop.Buttons()[0]->GetComponent<engine::Button>()->Clicked.Raise();
    m_log.Clear();
    const size_t before = Records().size();

    shop.Popup()->BuyButton()->Clicked.Raise();
    Step(2);

    // Proves the purchase went through. The event carries the index of the row bought, 0, although
    // the progression already stands at 1 by then.
    ASSERT_EQ(Save().CurrentData().MetaShopProgression, 1);
    const std::string amount = std::to_string(price);
    EXPECT_EQ(EventLines(m_log),
              std::vector<std::string>{"[GameAnalyticsEvent] Resource: Sink, Diamond, " + amount + ", Meta ,MetaUpgrade_0"});
    EXPECT_EQ(Records(before),
              (std::vector<json>{Resource("Sink", price, "Meta", "MetaUpgrade_0"), Design("Sink:Diamond:MetaUpgrade_0", price)}));
}

// --- Cards: a tower kind in a slot's menu, player and tower upgrades ---------------------------

class CardEvents : public UpgradeTest {
protected:
    // Goes through the scene manager's instance on each call, so a level must be loaded first.
    // Neither the instance nor the UI is checked for null.
    Orvane::GameUI::ChoicePanel& Panel() const { return *GameSceneManager::Instance()->GameUI()->GetChoicePanel(); }

    // A shipped tower slot whose every level costs one block, after its first frame.
    Orvane::Construction::Tower::TowerSlot& NewTowerSlot(GameSceneManager& root) {
        auto curve = std::make_shared<LevelCurveSO>();
        curve->LevelRanges = {{1, 1, 1.0f, 1}};
        engine::SceneObject& object = engine::Assets::LoadTemplate("templates/level/tower_slot")
                                          ->Instantiate(engine::Vector3{6, 7, 0}, *root.GetObject().GetScene());
        auto* slot = object.GetComponent<Orvane::Construction::Tower::TowerSlot>();
        // Throws because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value. GoogleTest reports the exception as a failure of the test.
        if (!slot) throw std::runtime_error("the tower slot template has no TowerSlot");
        // Set before the step, so the slot's first frame already runs with this curve.
        slot->SetCostCurve(std::move(curve));
        Step();
        return *slot;
    }

    // One block reserved and landed: the slot's next level is complete.
    static void FeedOneBlock(Orvane::Construction::Tower::TowerSlot& slot) {
        // The call needs a variable to write to, but its answer is not used here: the tests look
        // at the panel instead.
        bool willUpgrade = false;
        slot.AllocateRessource(willUpgrade);
        slot.ReceivedRessource();
    }

    // A card of the open upgrade menu whose kind has a second level to take after it.
    template <typename Card, typename Manager>
    const Card* CardWithASecondLevel(const Manager& manager) const {
        // Cards of another type, kinds without a list and lists with a single level are passed
        // over. Two levels are needed because the tests take index 0 and then index 1 of the same
        // kind.
        for (const ChoiceOptionUpgradeSO* offered : Panel().Cards())
            if (const auto* card = dynamic_cast<const Card*>(offered))
                if (const auto* list = manager.GetUpgradeList(card->Upgrade); list && list->Count() >= 2) return card;
        // Does not stop the test by itself, so callers must check the returned pointer for null
        // before using it.
        ADD_FAILURE() << "no card of the open menu has a second level";
        return nullptr;
    }
};

// The slot's first level opens the tower kinds; its next ones open the built tower's cards.
TEST_F(CardEvents, ATowerKindPickedInASlotsMenuThenTheTowersCardsWithTheirLevelIndex) {
    GameSceneManager& root = LoadQuietLevel();
    Orvane::Construction::Tower::TowerSlot& slot = NewTowerSlot(root);
    FeedOneBlock(slot);
    ASSERT_TRUE(Panel().IsOpen());
    // Tower kinds are read from Options() with no upgrade menu set, while upgrade cards come from
    // Cards() with Menu() naming whose upgrades they are.
    ASSERT_FALSE(Panel().Menu().has_value()) << "the tower kinds";
    ASSERT_FALSE(Panel().Options().empty());
    const auto* kind = dynamic_cast<const ChoiceOptionTowerSO*>(Panel().Options().front());
    ASSERT_NE(kind, nullptr);
    ASSERT_LE(kind->Name.size(), 16u) << "a shipped tower kind's name is sent whole";
    m_log.Clear();
    size_t before = Records().size();

    Panel().Choose(kind);

    // The tower stands as soon as Choose returns, with no frame in between.
    ASSERT_NE(slot.AttachedTower(), nullptr);
    // A tower kind has no level, so its line ends with the name, without the index that upgrade
    // cards carry.
    EXPECT_EQ(EventLines(m_log), std::vector<std::string>{"[GameAnalyticsEvent] Choice: " + kind->Name});
    EXPECT_EQ(Records(before), std::vector<json>{Design("BuildTower:" + kind->Name)});

    Step();
    const Orvane::Upgrade::TowerUpgradeManager& upgrades = *slot.AttachedTower()->UpgradeManager();
    FeedOneBlock(slot);
    ASSERT_TRUE(Panel().IsOpen());
    ASSERT_EQ(Panel().Menu(), Orvane::GameUI::UpgradeMenu::TowerUpgrade);
    const auto* first = CardWithASecondLevel<ChoiceOptionTowerUpgradeSO>(upgrades);
    ASSERT_NE(first, nullptr);
    m_log.Clear();
    before = Records().size();
    Panel().Choose(first);
    Step();
    // Asked for after the first card is taken, so the list answers with the kind's second level.
    // That card is then chosen directly, whether or not the reopened menu offers it, which keeps
    // the test independent of the cards drawn.
    const auto* second =
        dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(upgrades.GetUpgradeList(first->Upgrade)->GetNextUpgradeChoice());
    ASSERT_NE(second, nullptr);
    FeedOneBlock(slot);
    ASSERT_TRUE(Panel().IsOpen());
    Panel().Choose(second);

    // The log was not cleared between the two choices, so both lines are expected in order. The
    // level index shows in the log only: the records hold just the card's name.
    EXPECT_EQ(EventLines(m_log), (std::vector<std::string>{"[GameAnalyticsEvent] Choice: " + first->Name + ", 0",
                                                           "[GameAnalyticsEvent] Choice: " + second->Name + ", 1"}));
    EXPECT_EQ(Records(before),
              (std::vector<json>{Design("TowerUpgrade:" + first->Name), Design("TowerUpgrade:" + second->Name)}));
}

// The second level of the kind is a card of 21 characters: sent cut to 16, logged whole.
TEST_F(CardEvents, PlayerCardsCarryTheirLevelIndexAndALongNameIsCutForTheService) {
    GameSceneManager& root = LoadQuietLevel();
    Step();
    const Orvane::Upgrade::PlayerUpgradeManager& upgrades = *root.PlayerUpgradeManager();
    // Raising the event directly opens the player's menu without gathering any experience.
    root.ExperienceManager()->LevelUp.Raise(2);
    ASSERT_TRUE(Panel().IsOpen());
    ASSERT_EQ(Panel().Menu(), Orvane::GameUI::UpgradeMenu::PlayerUpgrade);
    const auto* first = CardWithASecondLevel<ChoiceOptionPlayerUpgradeSO>(upgrades);
    ASSERT_NE(first, nullptr);
    ASSERT_LE(first->Name.size(), 16u);
    // Lives on the test's stack and is passed by address, so it must stay in scope until the last
    // check.
    ChoiceOptionPlayerUpgradeSO longName;
    longName.Name = "Explosive Pickaxe Mk2";
    // Sharing the first card's kind makes this count as that kind's second level, index 1,
    // although the card itself comes from no list.
    longName.Upgrade = first->Upgrade;
    m_log.Clear();
    const size_t before = Records().size();

    Panel().Choose(first);
    root.ExperienceManager()->LevelUp.Raise(3);
    ASSERT_TRUE(Panel().IsOpen());
    Panel().Choose(&longName);

    EXPECT_EQ(EventLines(m_log), (std::vector<std::string>{"[GameAnalyticsEvent] Choice: " + first->Name + ", 0",
                                                           "[GameAnalyticsEvent] Choice: Explosive Pickaxe Mk2, 1"}));
    // "Explosive Pickax" is 9 letters, a space and 6 letters, 16 in all, so "e Mk2" is dropped.
    // The "PlayerUpgrade:" prefix does not count towards the limit.
    EXPECT_EQ(Records(before),
              (std::vector<json>{Design("PlayerUpgrade:" + first->Name), Design("PlayerUpgrade:Explosive Pickax")}));
    // Indexes start at 0, so after two choices the list stands at 1, the same number as in the
    // last log line.
    EXPECT_EQ(upgrades.GetUpgradeList(first->Upgrade)->UpgradeIndex(), 1);
}

}  // namespace
}  // namespace gametest
