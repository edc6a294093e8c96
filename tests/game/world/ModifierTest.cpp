// Level-design modifiers: the cells a box override forces, the tunnel of a spline container, how
// the generation merges several modifiers (the first wins, each duplicate warns once), the warning
// for a breakable block forced onto the grid's outer ring, and that modifier shapes stay out of
// the gameplay queries. Also the load check of a level that asks for caves without templates.

#include "game/support/LevelFixture.h"

#include "src/data/EnvironmentGeneratorSO.h"
#include "src/world/BlockOverride.h"
#include "src/world/TunnelContainer.h"
#include "src/world/WallLayer.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Spline.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::WallLayer;
using Orvane::Environment::WallType;
using Orvane::Environment::Modifier::BlockMap;
using Orvane::Environment::Modifier::BlockOverride;
using Orvane::Environment::Modifier::TunnelContainer;

using CellSet = std::set<std::pair<int, int>>;

// Places modifiers in a scene made by the test and checks which cells they force, first alone
// through GetBlockModified and then merged by WallLayer::GenerateLayer. Box builds an override
// from two world corners, and Generate makes a small plain grid in which a cell that differs from
// dirt, border or spawn area must come from a modifier. The generation finds the modifiers in the
// scene by itself, so they have to be placed before Generate is called. Cells turns a BlockMap
// into an ordered set, so that comparisons ignore the map's order. The last tests cover the spline
// search behind tunnels and a level record that must not load.
CellSet Cells(const BlockMap& map) {
    CellSet out;
    for (const auto& [cell, type] : map) out.insert({cell.x, cell.y});
    return out;
}

class Modifiers : public LevelTest {
protected:
    // Created on first use and then shared, so that the objects of one test end up in the same
    // scene.
    engine::Scene& Scene() {
        if (!m_scene) m_scene = &engine::SceneManager::CreateScene("ModifierTest");
        return *m_scene;
    }

    BlockOverride& Box(Vector2 min, Vector2 max, WallType type) {
        engine::SceneObject& o = Scene().CreateObject("Override");
        // A collider is centred on its object, so the object goes to the middle of the two corners
        // and the size is their difference.
        o.GetTransform().SetPosition({(min + max) * 0.5f, 0.0f});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(max - min);
        auto& modifier = o.AddComponent<BlockOverride>();
        // The modifier is given a pointer to the collider on its own object, so both belong to the
        // same scene object.
        modifier.SetSurface(&box);
        modifier.SetWallType(type);
        return modifier;
    }

    // 12 x 10 without ores or caves; spawn 4 x 2 at x 4..7, y 4..5.
    std::unique_ptr<WallLayer> Generate() {
        auto data = std::make_shared<EnvironmentGeneratorSO>();
        data->Width = 12;
        data->Height = 10;
        data->SpawnSize = {4, 2};
        // With the ore ranges at {0, 0} no veins are drawn, which makes the exact list sizes in
        // the tests possible.
        data->CoalCount = data->StoneCount = data->RedstoneCount = {0, 0};
        data->CaveCount = {0, 0};
        auto walls = std::make_unique<WallLayer>(data);
        walls->GenerateLayer();
        return walls;
    }

    engine::Scene* m_scene = nullptr;
};

struct BoxCase {
    std::string name;
    Vector2 min, max;
    CellSet cells;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxCells : public Modifiers, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxCells, AreTheCellsWhoseCentreTheShapeContains) {
    const BoxCase& c = GetParam();
    const BlockMap cells = Box(c.min, c.max, WallType::Stone).GetBlockModified();
    EXPECT_EQ(Cells(cells), c.cells);
    for (const auto& [cell, type] : cells) EXPECT_EQ(type, WallType::Stone);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoxCells,
    ::testing::Values(BoxCase{"SixCells", {2.2f, 3.0f}, {4.8f, 5.0f}, {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 3}, {4, 4}}},
                      BoxCase{"OnlyTheCoveredCentre", {2.6f, 3.0f}, {3.6f, 4.0f}, {{3, 3}}},
                      BoxCase{"ThinShapeMissingEveryCentre", {2.6f, 3.0f}, {2.9f, 9.0f}, {}}),
    testsupport::CaseName{});

TEST_F(Modifiers, AnOverrideWithoutAShapeForcesNothing) {
    auto& modifier = Scene().CreateObject("Empty").AddComponent<BlockOverride>();
    EXPECT_TRUE(modifier.GetBlockModified().empty());
}

TEST_F(Modifiers, TheFirstModifierWinsAndEachDuplicateCellWarnsOnce) {
    Box({2.0f, 3.0f}, {5.0f, 4.0f}, WallType::Stone);  // x 2..4, y 3
    Box({3.0f, 3.0f}, {6.0f, 4.0f}, WallType::Gold);   // x 3..5, y 3
    Box({4.0f, 4.0f}, {5.0f, 6.0f}, WallType::Dirt);   // (4, 4), (4, 5): inside the spawn area
    Box({0.0f, 6.0f}, {1.0f, 7.0f}, WallType::None);   // (0, 6) on the border
    auto& off = Box({8.0f, 2.0f}, {9.0f, 3.0f}, WallType::Diamond);
    off.GetObject().SetActive(false);

    // Reads the modifiers placed above. The Stone box was created first and keeps (3, 3) and (4,
    // 3) against the Gold box, which gets only (5, 3).
    const auto walls = Generate();
    EXPECT_EQ(LinesWith(m_log, {"Several modifiers"}),
              (std::vector<std::string>{"Several modifiers overide the block at location (3, 3), behavior is unknown!",
                                        "Several modifiers overide the block at location (4, 3), behavior is unknown!"}));
    for (int x : {2, 3, 4}) EXPECT_EQ(walls->GetWall(x, 3), WallType::Stone) << x;
    EXPECT_EQ(walls->GetWall(5, 3), WallType::Gold);
    EXPECT_EQ(walls->GetWall(4, 4), WallType::Dirt);
    EXPECT_EQ(walls->GetWall(4, 5), WallType::Dirt);
    EXPECT_EQ(walls->GetWall(0, 6), WallType::None);
    EXPECT_EQ(walls->GetWall(8, 2), WallType::Dirt) << "an inactive modifier is not read";
    const auto& lists = walls->InitialWallTypePositions();
    EXPECT_EQ(lists.at(WallType::Stone).size(), 3u);
    // The spawn area has 4 * 2 = 8 empty cells; the Dirt box fills two of them and the None box
    // opens one in the border, which makes 7. The lists therefore have to be built after the
    // modifiers are applied.
    EXPECT_EQ(lists.at(WallType::None).size(), 8u - 2u + 1u);
    EXPECT_EQ(CountWith(m_log, "outer ring"), 0u) << "None on the outer ring breaks nothing";
}

TEST_F(Modifiers, ABreakableBlockForcedOnTheOuterRingWarnsNamingTheCell) {
    Box({0.0f, 2.0f}, {1.0f, 3.0f}, WallType::Coal);    // (0, 2)
    Box({5.0f, 9.0f}, {6.0f, 10.0f}, WallType::Bedrock); // (5, 9): still unbreakable
    Box({1.0f, 1.0f}, {2.0f, 2.0f}, WallType::Gold);    // (1, 1): inner cell, fine
    const auto walls = Generate();
    // Comparing the full list also shows that the Bedrock on the ring and the Gold at (1, 1) stay
    // without a warning.
    EXPECT_EQ(LinesWith(m_log, {"outer ring"}),
              (std::vector<std::string>{"A modifier forces Coal on the outer ring of the border at (0, 2): a breakable "
                                        "block there opens the grid's edge"}));
    EXPECT_EQ(walls->GetWall(0, 2), WallType::Coal) << "the modifier is still applied";
}

TEST_F(Modifiers, ModifierShapesStayOutOfGameplayQueries) {
    BlockOverride& modifier = Box({2.0f, 2.0f}, {6.0f, 6.0f}, WallType::Stone);
    const engine::Collider2D* surface = modifier.GetObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(surface, nullptr);
    // Box sets neither the trigger flag nor the layer, so both come from the override itself.
    EXPECT_TRUE(surface->IsTrigger());
    EXPECT_EQ(surface->Layer(), engine::Layers::NameToLayer("Modifiers"));

    engine::SceneObject& body = Scene().CreateObject("Body");
    body.GetTransform().SetPosition({4.0f, 4.0f, 0.0f});
    auto& box = body.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 1.0f});
    std::vector<engine::Collider2D*> hits;
    // The body lies wholly inside the modifier's shape, so without the trigger rule this would
    // count one hit.
    EXPECT_EQ(box.Overlap(hits), 0u) << "an own-shape overlap skips triggers";
    // Point queries are filtered by layer instead. (3, 3) is inside the shape's 2..6 but outside
    // the body's 3.5..4.5, so a result of 0 is owed to this mask.
    const engine::LayerMask gameplay = engine::Layers::k_all & ~engine::Layers::Bit(surface->Layer());
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({3.0f, 3.0f}, gameplay).size(), 0u);
}

// A straight line from (2, 2) to (10, 2) with its tangents a third of the way along, placed by an
// object at (0, 3): the tunnel is the line y = 5 in world space.
engine::SplineContainer Line() {
    // Tangents are relative to their knot. At a third of the 8 units between the knots, the cubic
    // curve is a straight line run through at even speed.
    const engine::Vector3 third{8.0f / 3.0f, 0.0f, 0.0f};
    return engine::SplineContainer({engine::Spline({{{2.0f, 2.0f, 0.0f}, {}, third}, {{10.0f, 2.0f, 0.0f}, third * -1.0f, {}}})});
}

TEST_F(Modifiers, ATunnelOpensTheCellsWithinItsWidthOfTheSplinesInWorldSpace) {
    engine::SceneObject& o = Scene().CreateObject("Tunnel");
    o.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& tunnel = o.AddComponent<TunnelContainer>();
    // Without a spline the distance is the largest float, which no tunnel width reaches, so no
    // cell is opened.
    EXPECT_EQ(tunnel.GetDistance({0.0f, 0.0f, 0.0f}), std::numeric_limits<float>::max()) << "no spline";
    EXPECT_TRUE(tunnel.GetBlockModified().empty());

    tunnel.SetSplines(Line());
    tunnel.SetTunnelWidth(1.0f);
    EXPECT_NEAR(tunnel.GetDistance({6.0f, 5.0f, 0.5f}), 0.5f, 1e-3f) << "the cell centres' plane is 0.5 off";
    // The nearest point is the end knot at (10, 5): 3 across and 4 up give 5.
    EXPECT_NEAR(tunnel.GetDistance({13.0f, 9.0f, 0.0f}), 5.0f, 1e-3f) << "to the end knot";
    CellSet expected;
    // Cell centres count with their 0.5 in z. Rows 4 and 5 are sqrt(0.5^2 + 0.5^2) = 0.71 from the
    // line, within the width of 1, while row 3 is 1.5 off in y alone. Columns 1 and 10 lie half a
    // unit beyond the end knots, at 0.87, and still count.
    for (int x = 1; x <= 10; ++x)
        for (int y : {4, 5}) expected.insert({x, y});
    const BlockMap cells = tunnel.GetBlockModified();
    EXPECT_EQ(Cells(cells), expected);
    for (const auto& [cell, type] : cells) EXPECT_EQ(type, WallType::None);
}

TEST(SplineNearestPoint, ConvergesOnTheTrueNearestPointOfACurve) {
    const engine::Spline arc({{{0.0f, 0.0f, 0.0f}, {}, {0.0f, 4.0f, 0.0f}}, {{6.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {}}});
    ASSERT_EQ(arc.CurveCount(), 1);
    const engine::Vector3 probe{2.0f, 5.0f, 0.0f};
    float truth = std::numeric_limits<float>::max();
    // A dense walk along the curve gives the reference distance without using the search under
    // test.
    for (int i = 0; i <= 100000; ++i) {
        const engine::Vector3 p = arc.EvaluateCurve(0, static_cast<float>(i) / 100000.0f);
        truth = std::min(truth, std::sqrt((p - probe).SqrMagnitude()));
    }
    const float coarse = arc.GetNearestPoint(probe, 4, 0).Distance;
    const float fine = arc.GetNearestPoint(probe, 4, 6).Distance;
    // A point on the curve cannot be nearer than the nearest one; the small tolerance covers the
    // sampling and float rounding.
    EXPECT_GE(coarse, truth - 1e-4f);
    EXPECT_LE(fine, coarse);
    EXPECT_NEAR(fine, truth, 1e-3f);
    // A spline without curves has no nearest point and reports curve -1, which callers can tell
    // from a real index.
    EXPECT_EQ(engine::Spline().GetNearestPoint(probe, 4, 2).Curve, -1);
}

using LevelCaves = LevelTest;

TEST_F(LevelCaves, ALevelThatAsksForCavesWithoutTemplatesIsRefused) {
    try {
        engine::Assets::LoadRecord("data/bad/caves_empty");
        // Reached only when the load succeeds. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(e.File().find("data/bad/caves_empty.json"), std::string::npos) << e.what();
        // The error has to name the field as well as the file, so that the level's data can be
        // corrected from the message.
        EXPECT_EQ(e.Field(), "fields.CavesCollection") << e.what();
    }
}

}  // namespace
}  // namespace gametest
