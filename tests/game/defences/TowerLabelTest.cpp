// The labels above the shipped towers on Level_1: the level text follows the cards the tower
// takes, and the element slots fill in the order the elements were taken and stay full. Cards are
// taken through the tower's own upgrade manager and the choice panel, as in play; every card of
// the shipped lists is offered at once (m_choiceMaxCount 10), so a test can pick the one it wants.

#include "game/progression/UpgradeTestSupport.h"

#include "src/defences/AbstractTower.h"
#include "src/defences/TowerElementDisplay.h"
#include "src/defences/TowerElementDisplaySlot.h"
#include "src/defences/TowerElementIconsSO.h"
#include "src/defences/TowerLevel.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Construction::Tower::AbstractTower;
using Orvane::Construction::Tower::UI::TowerElementDisplay;
using Orvane::Construction::Tower::UI::TowerElementDisplaySlot;
using Orvane::Construction::Tower::UI::TowerElementIconsSO;
using Orvane::Upgrade::TowerUpgradeEnumList;
using Orvane::Upgrade::TowerUpgradeManager;
using Orvane::Upgrade::UpgradeElement;

// The elements ShownBy asks a slot about. An icon of an element that is not listed here would go
// unnoticed by the tests.
constexpr UpgradeElement k_elements[] = {UpgradeElement::Fire, UpgradeElement::Ice, UpgradeElement::Electricity,
                                         UpgradeElement::Rock};

// What a slot draws: nothing over its socket, or the full frame with one element's icon.
struct Shown {
    // Not the opposite of `full`: a filled slot keeps its empty icon active as well, so both are
    // true there.
    bool empty = false;
    bool full = false;
    std::vector<UpgradeElement> elements;
};

// Reads the icons' active state as it is now and runs no frame. The elements come out in the order
// of k_elements, whatever the order they were taken in; a slot in good order gives none or one.
Shown ShownBy(const TowerElementDisplaySlot& slot) {
    Shown s;
    s.empty = slot.EmptyIcon()->IsActiveAndEnabled();
    s.full = slot.FullIcon()->IsActiveAndEnabled();
    for (UpgradeElement e : k_elements)
        if (slot.ElementIcon(e)->IsActiveAndEnabled()) s.elements.push_back(e);
    return s;
}

// Build makes a tower, Take gives it a card, and LevelText and Row read its labels. The tests
// themselves decide when frames run, because some checks are about the time before the first one.
class TowerLabels : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        m_root = &LoadLevel("Level_1");
        // Lets the level's own objects have their first frame before a tower is added to it.
        Step();
    }

    // A shipped tower kind that offers all its cards at once; `patch` edits its template.
    AbstractTower& Build(const std::string& kind, const std::function<void(nlohmann::json&)>& patch = {}) {
        std::ifstream in(std::filesystem::path(GameAssets()) / ("templates/towers/" + kind + ".json"));
        nlohmann::json prefab = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // The upgrade manager is reached by position, as the second component of the tower's
        // template. Moving components about in the shipped templates means changing this index.
        prefab["components"][1]["fields"]["m_choiceMaxCount"] = 10;
        // Applied after the count is set, so a patch has the last word on the whole template.
        if (patch) patch(prefab);
        // Written under another path than the shipped template, which the level goes on using
        // unchanged.
        WriteAsset("templates/test_towers/" + kind, prefab.dump());
        engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test_towers/" + kind)
                                     ->Instantiate(engine::Vector3{4.0f, 4.0f, 0.0f}, *m_root->GetObject().GetScene());
        // No frame has run on the new tower yet: its labels show what the template says until the
        // caller steps.
        return *o.GetComponent<AbstractTower>();
    }

    // Opens the tower's cards and picks the one with that name.
    void Take(AbstractTower& tower, const std::string& card) {
        tower.UpgradeManager()->OpenUpgradeTower();
        Orvane::GameUI::ChoicePanel& panel = *m_root->GameUI()->GetChoicePanel();
        // A fatal check leaves only this function, not the test that called it. The test goes on,
        // and its later checks fail too.
        ASSERT_TRUE(panel.IsOpen());
        for (const auto* offered : panel.Cards())
            if (offered->Name == card) {
                // Returns at once, so the loop does not go on over the panel's cards after a
                // choice that may have changed them.
                panel.Choose(offered);
                return;
            }
        // Reached for a misspelt name, but also for a card the tower no longer offers, such as an
        // element beyond its cap.
        FAIL() << "no card " << card << " on the panel";
    }

    // Finds the text by the names of the children, Labels then Level. Renaming either in a tower's
    // template breaks every test that reads the level.
    static std::string LevelText(const AbstractTower& tower) {
        return tower.GetObject().FindChild("Labels")->FindChild("Level")->GetComponent<engine::TextLabel>()->Text();
    }

    // The same path by name, to the row of slots. The reference is to the live component, so a
    // test may keep it and read it again after more cards.
    static TowerElementDisplay& Row(const AbstractTower& tower) {
        return *tower.GetObject().FindChild("Labels")->FindChild("Elements")->GetComponent<TowerElementDisplay>();
    }

    Orvane::GameSceneManager* m_root = nullptr;
};

TEST_F(TowerLabels, TheLevelTextFollowsTheCardsTakenAndATowerWithoutElementsShowsNoIcon) {
    for (const char* kind : {"single_target", "splash", "spray"}) {
        AbstractTower& tower = Build(kind);
        EXPECT_EQ(LevelText(tower), "Lv.1") << kind << ": the template's text before the first frame";
        Step();
        EXPECT_EQ(LevelText(tower), "Lv.1") << kind;
        // The same card is taken twice and counts twice: level 1 plus three cards makes 4,
        // although only two kinds were taken.
        for (const char* card : {"Heavier Shots", "Heavier Shots", "Quick Loader"}) Take(tower, card);
        EXPECT_EQ(LevelText(tower), "Lv.4") << kind;
        const TowerElementDisplay& row = Row(tower);
        ASSERT_EQ(row.SlotCount(), 2) << kind;
        // The index is that of the next slot to fill, so it also tells how many are taken: 0 here,
        // 2 when both are full.
        EXPECT_EQ(row.CurrentSlotIndex(), 0) << kind;
        for (int i = 0; i < row.SlotCount(); ++i) {
            const Shown s = ShownBy(*row.Slot(i));
            EXPECT_TRUE(s.empty) << kind << " slot " << i;
            EXPECT_FALSE(s.full) << kind << " slot " << i;
            EXPECT_TRUE(s.elements.empty()) << kind << " slot " << i;
        }
    }
}

// `shown` holds the element expected in slot 0, then slot 1, so it needs two entries. `cards` may
// be longer, because cards that bring no element fill no slot.
struct FillCase {
    const char* name;
    std::vector<std::string> cards;
    std::vector<UpgradeElement> shown;
};

// GoogleTest finds this overload by its name and prints the case with it in a failure message,
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture's helpers with a parameter, so the cases run on a real level like the plain
// tests.
class TowerElementRow : public TowerLabels, public ::testing::WithParamInterface<FillCase> {};

// Two slots: the elements show in the order taken, and once both are full a further element (past
// the per-tower cap, so given straight to its list) changes nothing.
TEST_P(TowerElementRow, SlotsFillInTheOrderTakenAndStayFull) {
    const FillCase& c = GetParam();
    AbstractTower& tower = Build("single_target");
    Step();
    for (const std::string& card : c.cards) Take(tower, card);
    const TowerElementDisplay& row = Row(tower);
    const auto icons = engine::Assets::Load<TowerElementIconsSO>("data/towers/TowerElementIcons");
    // Run twice on the same live row, before and after the surplus element, with equal
    // expectations. A fatal check leaves only the lambda, which is enough to keep the loop from
    // reading slots that were not filled.
    const auto check = [&](const char* when) {
        ASSERT_EQ(row.CurrentSlotIndex(), 2) << when;
        for (int i = 0; i < 2; ++i) {
            const TowerElementDisplaySlot& slot = *row.Slot(i);
            const Shown s = ShownBy(slot);
            EXPECT_TRUE(s.empty && s.full) << when << " slot " << i;
            // Compared with a list of exactly one element, so a second icon left active in the
            // slot fails as well.
            EXPECT_EQ(s.elements, std::vector<UpgradeElement>{c.shown[static_cast<size_t>(i)]}) << when << " slot " << i;
            EXPECT_EQ(slot.ElementIcon(c.shown[static_cast<size_t>(i)])->GetSprite(), icons->IconFor(c.shown[static_cast<size_t>(i)]))
                << "the icon comes from the shared record";
        }
    };
    check("after two elements");
    // The third case takes a damage card and two elements and so shows Lv.4: cards count for the
    // level whether they fill a slot or not.
    EXPECT_EQ(LevelText(tower), "Lv." + std::to_string(1 + static_cast<int>(c.cards.size())));
    // Two candidates are enough, because no case takes both Rock and Fire. After Fire and Ice the
    // first one, Rock, is free and is used; after Rock and Electricity the loop skips Rock and
    // uses Fire.
    for (TowerUpgradeEnumList kind : {TowerUpgradeEnumList::ApplyElement_Rock_Tower, TowerUpgradeEnumList::ApplyElement_Fire_Tower}) {
        Orvane::Upgrade::UpgradeList& list = *tower.UpgradeManager()->GetUpgradeList(kind);
        // A list with a current upgrade belongs to an element the tower already has. Raising it
        // would be a second level, not a further element.
        if (list.GetCurrentUpgrade()) continue;
        list.Upgrade();
        break;
    }
    Step();
    check("after a further element");
}

// The lambda turns the case's name into the end of the test's name, so the names must differ and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Orders, TowerElementRow,
    ::testing::Values(FillCase{"FireThenIce", {"Fire Shots", "Ice Shots"}, {UpgradeElement::Fire, UpgradeElement::Ice}},
                      FillCase{"IceThenFire", {"Ice Shots", "Fire Shots"}, {UpgradeElement::Ice, UpgradeElement::Fire}},
                      FillCase{"RockAfterADamageCardThenShock",
                               {"Heavier Shots", "Rock Shots", "Shock Shots"},
                               {UpgradeElement::Rock, UpgradeElement::Electricity}}),
    [](const auto& info) { return std::string(info.param.name); });

// Labels that start after their tower took cards (their object was hidden until then) still show
// the tower's level and the element it took.
TEST_F(TowerLabels, LabelsStartedLateShowWhatTheTowerAlreadyTook) {
    // The labels are taken to be the last child of the template. Hidden from the start, their
    // components get no first frame while the tower takes its cards.
    AbstractTower& tower = Build("splash", [](nlohmann::json& prefab) { prefab["children"].back()["active"] = false; });
    Step();
    Take(tower, "Fire Shots");
    Take(tower, "Heavier Shots");
    // From here the labels catch up: they cannot have heard the two cards as they were taken, so
    // they must read the tower's state when they start.
    tower.GetObject().FindChild("Labels")->SetActive(true);
    Step();
    // Level 1 plus the two cards taken while hidden.
    EXPECT_EQ(LevelText(tower), "Lv.3");
    const TowerElementDisplay& row = Row(tower);
    // Only the Fire card fills a slot; the damage card raised the level and nothing else.
    EXPECT_EQ(row.CurrentSlotIndex(), 1);
    EXPECT_EQ(ShownBy(*row.Slot(0)).elements, std::vector<UpgradeElement>{UpgradeElement::Fire});
    EXPECT_TRUE(ShownBy(*row.Slot(1)).elements.empty());
    Take(tower, "Ice Shots");
    // No frame runs between the card and this check: a row that started late also listens from
    // then on and fills its slot at once.
    EXPECT_EQ(ShownBy(*row.Slot(1)).elements, std::vector<UpgradeElement>{UpgradeElement::Ice});
}

// A row whose manager has not made its lists yet waits for them instead of never listening.
TEST_F(TowerLabels, ARowThatStartsBeforeItsManagerWaitsForTheLists) {
    // The object has a manager but no tower, and the test makes the manager's lists by hand. The
    // row can thus be held in the state before the lists exist for as long as the test needs.
    WriteAsset("templates/test/early_row", R"({"kind": "template", "name": "EarlyRow", "components": [
        {"type": "TowerElementDisplay", "fields": {
            "m_slots": [{"component": "Slot", "type": "TowerElementDisplaySlot"}],
            "m_upgradeManager": {"component": "", "type": "TowerUpgradeManager"}}},
        {"type": "TowerUpgradeManager", "fields": {"m_upgradeListsData": "@data/upgrades/TowerUpgradeLists"}}],
        "children": [{"template": "templates/towers/element_slot", "name": "Slot"}]})");
    engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test/early_row")->Instantiate(*m_root->GetObject().GetScene());
    TowerElementDisplay& row = *o.GetComponent<TowerElementDisplay>();
    // More than one frame, so the row must keep looking frame after frame instead of trying once
    // at its start.
    Step(2);
    EXPECT_FALSE(row.IsListening());
    TowerUpgradeManager& manager = *o.GetComponent<TowerUpgradeManager>();
    manager.Initialize();
    // The row finds the lists in its own frame, not in the Initialize call, so one step has to
    // pass before it listens.
    Step();
    ASSERT_TRUE(row.IsListening());
    manager.GetUpgradeList(TowerUpgradeEnumList::ApplyElement_Rock_Tower)->Upgrade();
    // Filled by the upgrade itself, with no frame between, which proves that the row is really
    // connected to the list.
    EXPECT_EQ(ShownBy(*row.Slot(0)).elements, std::vector<UpgradeElement>{UpgradeElement::Rock});
}

// `fields` is a piece of JSON put into the template as it stands, and `field` is the name the
// error message has to contain.
struct BadField {
    const char* name;
    const char* component;
    const char* fields;
    const char* field;
};

void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

class TowerLabelFields : public TowerLabels, public ::testing::WithParamInterface<BadField> {};

// A label without one of its editor references is refused when its template loads, naming the
// field, rather than showing nothing in play.
TEST_P(TowerLabelFields, AMissingReferenceIsRefusedNamingTheField) {
    const BadField& c = GetParam();
    // The manager, the Slot and the Text child are all present and valid, so the one reference the
    // case breaks is the only reason to refuse the template. The first piece is made a std::string
    // because two literals cannot be joined with +.
    WriteAsset("templates/test/bad_label", std::string(R"({"kind": "template", "name": "Bad", "components": [
        {"type": "TowerUpgradeManager", "fields": {"m_upgradeListsData": "@data/upgrades/TowerUpgradeLists"}},
        {"type": ")") + c.component + R"(", "fields": )" + c.fields + R"(}],
        "children": [{"template": "templates/towers/element_slot", "name": "Slot"},
                     {"name": "Text", "components": [{"type": "TextLabel"}]}]})");
    try {
        engine::Assets::LoadTemplate("templates/test/bad_label");
        // Leaves the test by returning, not by throwing, so the catch below does not swallow this
        // failure.
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // Both names are needed to find the mistake: the field alone could belong to many
        // templates.
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
        EXPECT_NE(message.find("templates/test/bad_label"), std::string::npos) << message;
    }
}

// Covers a reference that is null, one that is left out, and a null in a list behind a valid
// entry, where checking only the first slot would miss it.
INSTANTIATE_TEST_SUITE_P(
    Fields, TowerLabelFields,
    ::testing::Values(
        BadField{"NullText", "TowerLevel",
                 R"({"m_text": null, "m_upgradeManager": {"component": "", "type": "TowerUpgradeManager"}})", "m_text"},
        BadField{"NoManager", "TowerLevel", R"({"m_text": {"component": "Text", "type": "TextLabel"}})", "m_upgradeManager"},
        BadField{"NullSlot", "TowerElementDisplay",
                 R"({"m_slots": [{"component": "Slot", "type": "TowerElementDisplaySlot"}, null],
                     "m_upgradeManager": {"component": "", "type": "TowerUpgradeManager"}})",
                 "m_slots"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
