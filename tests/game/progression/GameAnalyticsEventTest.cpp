// The card choices sent to analytics: the design event carries the card's name cut to 16
// characters (never inside a character), the log line the whole name and the level index; a tower
// picked in a slot's menu is sent once the menu has closed.

#include "game/support/LevelFixture.h"

#include "src/data/ChoiceOptionSO.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

// Reads the service's file, one JSON object per line, and keeps the ids of design events in the
// order written. A file that cannot be opened gives an empty list; a line that is not JSON throws
// and fails the test.
std::vector<std::string> DesignEvents() {
    std::vector<std::string> ids;
    std::ifstream in(engine::Analytics::FilePath());
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.at("event") == "design") ids.push_back(event.at("eventId").get<std::string>());
    }
    return ids;
}

class ChoiceEvents : public LevelTest {
protected:
    ChoiceEvents() : LevelTest(GameAssets()) {}
};

TEST_F(ChoiceEvents, CutTheNameForTheServiceAndLogItWhole) {
    engine::SceneManager::CreateScene("Level_1");
    // A bare scene with the component added by hand, so the events come from the calls below and
    // not from play in a loaded level.
    auto& analytics = engine::SceneManager::GetActiveScene()->CreateObject("Analytics").AddComponent<Orvane::GameAnalyticsEvent>();
    ChoiceOptionPlayerUpgradeSO pickaxe;
    pickaxe.Name = "Explosive Pickaxe Mk2";  // 21 characters
    ChoiceOptionTowerUpgradeSO rate;
    rate.Name = "Faster Fire Rate";  // exactly 16
    ChoiceOptionTowerSO tower;
    // The cut falls after the space that follows "gâteau", and that space is kept. Counting bytes
    // instead would end the name earlier, since É, à and â take two each.
    tower.Name = "Éclair à gâteau rouge";  // 21 characters, several of two bytes
    m_log.Clear();

    analytics.PlayerUpgrade(pickaxe, 2);
    analytics.TowerUpgrade(rate, 0);
    // A tower has no level index, so its log line ends with the name.
    analytics.BuildTower(tower);

    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"PlayerUpgrade:Explosive Pickax", "TowerUpgrade:Faster Fire Rate",
                                                        "BuildTower:Éclair à gâteau "}));
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Choice: Explosive Pickaxe Mk2, 2",
                                        "[GameAnalyticsEvent] Choice: Faster Fire Rate, 0",
                                        "[GameAnalyticsEvent] Choice: Éclair à gâteau rouge"}));
}

// `sent` is the part expected after the "PlayerUpgrade:" prefix.
struct CutCase {
    const char* name;
    std::string card;
    std::string sent;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ChoiceNameCut : public ChoiceEvents, public ::testing::WithParamInterface<CutCase> {};

// Sixteen characters whatever their width in bytes: a character is never split.
TEST_P(ChoiceNameCut, KeepsSixteenWholeCharacters) {
    engine::SceneManager::CreateScene("Level_1");
    auto& analytics = engine::SceneManager::GetActiveScene()->CreateObject("Analytics").AddComponent<Orvane::GameAnalyticsEvent>();
    ChoiceOptionPlayerUpgradeSO card;
    card.Name = GetParam().card;
    analytics.PlayerUpgrade(card, 0);
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"PlayerUpgrade:" + GetParam().sent}));
}

// An empty name still sends the bare prefix. Sixteen characters of three bytes fill 48 bytes and
// sixteen of four bytes fill 64, so a limit in bytes would fail both. The last case mixes widths,
// 40 bytes in 16 characters, and must pass uncut.
INSTANTIATE_TEST_SUITE_P(
    Widths, ChoiceNameCut,
    ::testing::Values(CutCase{"Empty", "", ""}, CutCase{"ThreeBytes", "深い鉱山のつるはしと宝石の山の守りの塔", "深い鉱山のつるはしと宝石の山の守"},
                      CutCase{"FourBytes", "💎💎💎💎💎💎💎💎💎💎💎💎💎💎💎💎💎", "💎💎💎💎💎💎💎💎💎💎💎💎💎💎💎💎"},
                      CutCase{"SixteenExactly", "⛏é⛏é⛏é⛏é⛏é⛏é⛏é⛏é", "⛏é⛏é⛏é⛏é⛏é⛏é⛏é⛏é"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceEvents, ATowerPickedInASlotsMenuIsSentAfterTheSlotsCallback) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    Orvane::GameUI::GameUIManager* ui = root.GameUI();
    ASSERT_NE(ui, nullptr);
    ChoiceOptionTowerSO tower;
    tower.Name = "Cannon";
    // Starts at 1 so that a callback which never runs fails the check for 0 below.
    size_t sentBeforeCallback = 1;
    m_log.Clear();
    ui->OpenTowerChoice([&](const ChoiceOptionSO* picked) {
        EXPECT_EQ(picked, &tower);
        // Counted inside the callback, the one moment that shows whether the event was already
        // sent; after Choose returns the two orders would look alike.
        sentBeforeCallback = CountWith(m_log, "[GameAnalyticsEvent] Choice");
    });
    // Runs the callback and then sends the event, both before it returns, so the checks below need
    // no further step.
    ui->GetChoicePanel()->Choose(&tower);
    EXPECT_EQ(sentBeforeCallback, 0u);
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent] Choice"}), (std::vector<std::string>{"[GameAnalyticsEvent] Choice: Cannon"}));
    EXPECT_EQ(DesignEvents().back(), "BuildTower:Cannon");
}

}  // namespace
}  // namespace gametest
