// The wall generation: border, spawn area and dirt, the room partition and where caves land in
// their rooms, cave monsters and fruit, the ore veins and their totals, and that a seed gives the
// same grid.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterSO.h"
#include "src/data/CaveSO.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/world/OrderedSlots.h"
#include "src/world/WallGeneration.h"
#include "src/world/WallLayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2Int;
using Orvane::Environment::BoolGrid;
using Orvane::Environment::CaveSO;
using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::OrderedSlots;
using Orvane::Environment::WallLayer;
using Orvane::Environment::WallType;
using Orvane::Environment::Generation::RectInt;
using Orvane::Utils::Range2Int;

using CellSet = std::set<std::pair<int, int>>;

// A map without ores or caves unless a test asks for them.
std::shared_ptr<EnvironmentGeneratorSO> Map(int width, int height, Vector2Int spawn) {
    auto data = std::make_shared<EnvironmentGeneratorSO>();
    data->Width = width;
    data->Height = height;
    data->ObsidianThickness = 1;
    data->SpawnSize = spawn;
    data->CoalCount = data->StoneCount = data->RedstoneCount = Range2Int(0, 0);
    data->CaveCount = Range2Int(0, 0);
    return data;
}

std::shared_ptr<CaveSO> Cave(std::vector<std::string> rows, bool flipX, bool flipY) {
    auto cave = std::make_shared<CaveSO>();
    cave->Cave = BoolGrid::FromRows(rows);
    cave->CanFlipX = flipX;
    cave->CanFlipY = flipY;
    return cave;
}

std::unique_ptr<WallLayer> Generate(std::shared_ptr<const EnvironmentGeneratorSO> data, uint64_t seed) {
    engine::Random::InitState(seed);
    auto walls = std::make_unique<WallLayer>(std::move(data));
    walls->GenerateLayer({});
    return walls;
}

CellSet CellsOf(const WallLayer& walls, WallType type) {
    CellSet out;
    for (int x = 0; x < walls.Width(); ++x)
        for (int y = 0; y < walls.Height(); ++y)
            if (walls.GetWall(x, y) == type) out.insert({x, y});
    return out;
}

// Keys (time, value); flat keys have zero tangents.
engine::AnimationCurve Curve(std::vector<std::pair<float, float>> keys, bool flat = false) {
    std::vector<engine::Keyframe> frames;
    for (const auto& [time, value] : keys) {
        engine::Keyframe k;
        k.time = time;
        k.value = value;
        if (flat) k.inTangent = k.outTangent = 0.0f;
        frames.push_back(k);
    }
    return engine::AnimationCurve(std::move(frames));
}

std::string Picture(const WallLayer& walls) {
    static const char k_glyphs[] = " .#cDsgr";  // one per WallType value
    std::string out;
    for (int y = walls.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < walls.Width(); ++x) out += k_glyphs[walls.GetBlock(x, y)];
        out += '\n';
    }
    return out;
}

TEST(OrderedSlots, FindsTheKthRemainingSlotInOrderAsSlotsLeave) {
    // Less than a word, and over several counted groups with a partial last word.
    for (const int size : {37, 1100}) {
        OrderedSlots order(size);
        std::vector<int> reference(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) reference[static_cast<size_t>(i)] = i;
        engine::Random::InitState(7);
        while (!reference.empty()) {
            ASSERT_EQ(order.Count(), static_cast<int>(reference.size()));
            // Every k on the small set; on the large one the ends and a stride through it.
            for (size_t k = 0; k < reference.size(); k += size < 100 ? 1 : 37)
                ASSERT_EQ(order.Kth(static_cast<int>(k)), reference[k]) << size;
            ASSERT_EQ(order.Kth(order.Count() - 1), reference.back()) << size;
            const int gone = reference[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(reference.size())))];
            EXPECT_TRUE(order.Remove(gone));
            EXPECT_FALSE(order.Remove(gone)) << "a slot leaves once";
            EXPECT_FALSE(order.Contains(gone));
            std::erase(reference, gone);
            if (reference.size() % 97 == 0) {
                std::vector<int> listed;
                order.ForEach([&](int slot) { listed.push_back(slot); });
                ASSERT_EQ(listed, reference) << size;
            }
        }
        EXPECT_TRUE(order.Empty());
        EXPECT_THROW(order.Kth(0), std::out_of_range);
        EXPECT_FALSE(order.Contains(size)) << "no slot past the end";
    }
}

TEST(WallGeneration, FillsBorderSpawnAreaAndDirtOnASmallMap) {
    // 12 x 10, border 1 (2 on the right and at the top), spawn 4 x 2 at x 4..7, y 4..5.
    const auto walls = Generate(Map(12, 10, {4, 2}), 1);
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 10; ++y) {
            WallType expected = WallType::Dirt;
            if (x < 1 || y < 1 || x > 9 || y > 7) expected = WallType::Bedrock;
            else if (x >= 4 && x <= 7 && y >= 4 && y <= 5) expected = WallType::None;
            EXPECT_EQ(walls->GetWall(x, y), expected) << x << ", " << y;
        }
    }
    const auto& lists = walls->InitialWallTypePositions();
    ASSERT_EQ(lists.size(), 8u);
    EXPECT_EQ(lists.at(WallType::Bedrock).size(), 120u - 9u * 7u);
    EXPECT_EQ(lists.at(WallType::None).size(), 8u);
    ASSERT_EQ(lists.at(WallType::Dirt).size(), 63u - 8u);
    EXPECT_EQ(lists.at(WallType::Dirt).front(), Vector2Int(1, 1)) << "base-fill order: x, then y";
    EXPECT_EQ(lists.at(WallType::Dirt)[1], Vector2Int(1, 2));
    EXPECT_EQ(lists.at(WallType::Dirt).back(), Vector2Int(9, 7));
    EXPECT_TRUE(walls->MonsterToSpawn().empty());
    EXPECT_TRUE(walls->FruitPositions().empty());
}

TEST(RoomPartition, CutsIntoRoomsOfAtLeastTheMinimumAndDropsSmallerSpaces) {
    engine::Random::InitState(3);
    EXPECT_TRUE(Orvane::Environment::Generation::BinarySpacePartitioning({0, 0, 5, 2}, 6, 2).empty());
    EXPECT_TRUE(Orvane::Environment::Generation::BinarySpacePartitioning({0, 0, -3, 4}, 1, 1).empty());
    const auto one = Orvane::Environment::Generation::BinarySpacePartitioning({2, 3, 5, 3}, 3, 2);
    EXPECT_EQ(one, (std::vector<RectInt>{{2, 3, 5, 3}})) << "neither side can be halved";

    const RectInt space{1, 1, 37, 29};
    const auto rooms = Orvane::Environment::Generation::BinarySpacePartitioning(space, 5, 4);
    int area = 0;
    for (const RectInt& r : rooms) {
        EXPECT_GE(r.width, 5);
        EXPECT_GE(r.height, 4);
        EXPECT_FALSE(r.width >= 10 || r.height >= 8) << "a room that could be halved is cut";
        area += r.width * r.height;
    }
    EXPECT_EQ(area, space.width * space.height) << "the halves tile the space without gaps";
}

struct TargetCase {
    std::string name;
    RectInt room;
    int i, j, offX, offY;
    bool flipX, flipY;
    Vector2Int expected;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class CaveTarget : public ::testing::TestWithParam<TargetCase> {};

// A 3 x 2 grid in rooms at (10, 20).
TEST_P(CaveTarget, FollowsTheRoomOffsetsAndFlips) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(Orvane::Environment::Generation::CaveCellTarget(c.room, 3, 2, c.i, c.j, c.offX, c.offY, c.flipX, c.flipY),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CaveTarget,
    ::testing::Values(TargetCase{"Row0LandsHighest", {10, 20, 3, 2}, 0, 0, 0, 0, false, false, {10, 22}},
                      TargetCase{"UnflippedTopRowOverflowsAboveAnExactRoom", {10, 20, 3, 2}, 2, 0, 0, 0, false, false, {12, 22}},
                      TargetCase{"LastRowLandsOnTheRoomsFirstRowPlusOne", {10, 20, 3, 2}, 0, 1, 0, 0, false, false, {10, 21}},
                      TargetCase{"XFlipOverflowsRightOfAnExactRoom", {10, 20, 3, 2}, 0, 0, 0, 0, true, false, {13, 22}},
                      TargetCase{"YFlipStartsAtTheRoomsFirstRow", {10, 20, 3, 2}, 1, 0, 0, 0, false, true, {11, 20}},
                      TargetCase{"OffsetOneIsOffsetZero", {10, 20, 8, 6}, 1, 1, 1, 1, false, false, {11, 21}},
                      TargetCase{"OffsetsShiftByOneLess", {10, 20, 8, 6}, 1, 1, 3, 2, true, true, {14, 22}}),
    testsupport::CaseName{});

// 12 x 12, spawn 2 x 2 at (5, 5): with a 6 x 2 cave the top region [1, 7) x [8, 10) is the one
// room, exactly the cave's size; its top side is the map's playable top (row 10 is the border's
// inner ring, row 11 its outer ring).
std::shared_ptr<EnvironmentGeneratorSO> OneRoomMap(bool flipX, bool flipY, int caveCount) {
    auto data = Map(12, 12, {2, 2});
    auto cave = Cave({"......", "......"}, flipX, flipY);
    cave->Fruits = {{0, 0}};
    cave->Monsters = {{std::make_shared<Orvane::Entity::WalkingMonsterSO>(), Range2Int(3, 3)},
                      {std::make_shared<Orvane::Entity::WalkingMonsterSO>(), Range2Int(20, 20)}};
    data->CavesCollection = {cave};
    data->CaveCount = Range2Int(caveCount, caveCount);
    return data;
}

CellSet Footprint(int x0, int y0) {
    CellSet out;
    for (int x = x0; x < x0 + 6; ++x)
        for (int y = y0; y < y0 + 2; ++y) out.insert({x, y});
    return out;
}

struct FlipCase {
    std::string name;
    bool flipX, flipY;
    std::vector<CellSet> footprints;  // every placement the draws may give, all of them seen over the seeds
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class CavePlacement : public ::testing::TestWithParam<FlipCase> {};

TEST_P(CavePlacement, HollowsTheFootprintOfTheFormulasAndOnlyTheInnerBorderRing) {
    const FlipCase& c = GetParam();
    std::vector<bool> seen(c.footprints.size(), false);
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // Five caves asked, one room: one cave.
        const auto walls = Generate(OneRoomMap(c.flipX, c.flipY, 5), seed);
        CellSet hollow = CellsOf(*walls, WallType::None);
        for (int x = 5; x <= 6; ++x)
            for (int y = 5; y <= 6; ++y) ASSERT_EQ(hollow.erase({x, y}), 1u) << "the spawn area";
        const auto it = std::find(c.footprints.begin(), c.footprints.end(), hollow);
        ASSERT_NE(it, c.footprints.end()) << "seed " << seed << "\n" << Picture(*walls);
        seen[static_cast<size_t>(it - c.footprints.begin())] = true;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(walls->GetWall(i, 11), WallType::Bedrock);
            EXPECT_EQ(walls->GetWall(11, i), WallType::Bedrock);
        }

        // The fruit sits on grid cell (0, 0); monsters fill distinct hollow cells, as many as
        // the cave has once the second range asks for more.
        ASSERT_EQ(walls->FruitPositions().size(), 1u);
        EXPECT_TRUE(hollow.contains({walls->FruitPositions()[0].x, walls->FruitPositions()[0].y}));
        ASSERT_EQ(walls->MonsterToSpawn().size(), 12u);
        CellSet monsters;
        for (const auto& m : walls->MonsterToSpawn()) {
            const Vector2Int cell = Vector2Int::FloorToInt(m.Position);
            EXPECT_FLOAT_EQ(m.Position.x, static_cast<float>(cell.x) + 0.5f);
            monsters.insert({cell.x, cell.y});
        }
        EXPECT_EQ(monsters, hollow);
    }
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "placement " << k << " never drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Flips, CavePlacement,
    ::testing::Values(FlipCase{"NoFlipReachesTheTopRing", false, false, {Footprint(1, 9)}},
                      FlipCase{"FlipYStaysInTheRoom", false, true, {Footprint(1, 9), Footprint(1, 8)}},
                      FlipCase{"FlipXShiftsIntoTheLane", true, false, {Footprint(1, 9), Footprint(2, 9)}}),
    testsupport::CaseName{});

TEST(WallGeneration, AnXFlippedCaveInARightEdgeRoomReachesOnlyTheInnerRightRing) {
    // 12 x 12, spawn 2 x 2: with a 2 x 5 cave the right region [8, 10) x [5, 10) and the left
    // region [1, 4) x [1, 7) are the rooms; two caves fill both.
    auto data = Map(12, 12, {2, 2});
    data->CavesCollection = {Cave({"..", "..", "..", "..", ".."}, true, false)};
    data->CaveCount = Range2Int(2, 2);
    bool reachedRing = false;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        const auto walls = Generate(data, seed);
        for (int y = 0; y < 12; ++y) ASSERT_EQ(walls->GetWall(11, y), WallType::Bedrock) << Picture(*walls);
        if (walls->GetWall(10, 9) == WallType::None) reachedRing = true;
    }
    EXPECT_TRUE(reachedRing);
}

TEST(WallGeneration, RegionsTooSmallForTheLargestCaveGetNoCave) {
    auto data = Map(12, 12, {2, 2});
    data->CavesCollection = {Cave({"."}, true, true), Cave({"........", "........", "........"}, true, true)};
    data->CaveCount = Range2Int(4, 4);
    const auto walls = Generate(data, 5);
    EXPECT_EQ(CellsOf(*walls, WallType::None).size(), 4u) << "only the spawn area";
    EXPECT_TRUE(walls->MonsterToSpawn().empty());
}

struct VeinCase {
    std::string name;
    Range2Int coal, coalLength, stone, redstone;
    bool singleCells;  // veins of one cell: the dirt list loses exactly the placed cells
};

void PrintTo(const VeinCase& c, std::ostream* os) { *os << c.name; }

class VeinTotals : public ::testing::TestWithParam<VeinCase> {};

TEST_P(VeinTotals, EqualTheDrawnCountsWhenThereIsEnoughDirt) {
    const VeinCase& c = GetParam();
    auto data = Map(64, 64, {6, 6});
    data->CoalCount = c.coal;
    data->CoalVeinLength = c.coalLength;
    data->StoneCount = c.stone;
    data->StoneVeinLength = c.coalLength;
    data->RedstoneCount = c.redstone;
    data->RedstoneVeinLength = c.coalLength;
    data->StoneRepartition = Curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    data->RedstoneRepartition = Curve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    const auto walls = Generate(data, 11);
    const auto& lists = walls->InitialWallTypePositions();
    EXPECT_EQ(CellsOf(*walls, WallType::Coal).size(), static_cast<size_t>(c.coal.min));
    EXPECT_EQ(CellsOf(*walls, WallType::Stone).size(), static_cast<size_t>(c.stone.min));
    EXPECT_EQ(CellsOf(*walls, WallType::Redstone).size(), static_cast<size_t>(c.redstone.min));
    EXPECT_EQ(lists.at(WallType::Coal).size(), static_cast<size_t>(c.coal.min));
    const size_t dirtCells = CellsOf(*walls, WallType::Dirt).size();
    EXPECT_EQ(dirtCells, 61u * 61u - 36u - static_cast<size_t>(c.coal.min + c.stone.min + c.redstone.min));
    if (c.singleCells) EXPECT_EQ(lists.at(WallType::Dirt).size(), dirtCells);
    else EXPECT_LT(lists.at(WallType::Dirt).size(), dirtCells) << "unchosen candidates leave the dirt list";
    for (const Vector2Int cell : lists.at(WallType::Dirt)) ASSERT_EQ(walls->GetWall(cell), WallType::Dirt);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, VeinTotals,
    ::testing::Values(VeinCase{"Lengths1To6", {100, 100}, {1, 6}, {80, 80}, {40, 40}, false},
                      VeinCase{"SingleCellVeins", {100, 100}, {1, 1}, {50, 50}, {25, 25}, true},
                      VeinCase{"EndlessVeins", {300, 300}, {0, 0}, {0, 0}, {0, 0}, false}),
    testsupport::CaseName{});

TEST(WallGeneration, VeinsStopWhenTheDirtRunsOut) {
    auto data = Map(12, 10, {4, 2});
    data->CoalCount = Range2Int(1000, 1000);
    const auto walls = Generate(data, 2);
    EXPECT_TRUE(walls->InitialWallTypePositions().at(WallType::Dirt).empty());
    EXPECT_LE(CellsOf(*walls, WallType::Coal).size(), 55u);
    EXPECT_GT(CellsOf(*walls, WallType::Coal).size(), 0u);
}

TEST(WallGeneration, TheRepartitionCurveChoosesWhereStoneVeinsStart) {
    // A curve at 0 everywhere makes the choice fall on the first dirt cell every time.
    auto data = Map(30, 30, {4, 4});
    data->StoneCount = Range2Int(3, 3);
    data->StoneVeinLength = Range2Int(1, 1);
    data->StoneRepartition = Curve({{0.0f, 0.0f}, {1.0f, 0.0f}});
    auto walls = Generate(data, 4);
    EXPECT_EQ(CellsOf(*walls, WallType::Stone), (CellSet{{1, 1}, {1, 2}, {1, 3}}));

    // A step at t = 0.5: single-cell veins start only beyond half the distance.
    data->StoneCount = Range2Int(60, 60);
    data->StoneRepartition = Curve({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.50001f, 1.0f}, {1.0f, 1.0f}}, true);
    walls = Generate(data, 4);
    const float maxD = ((30 - 1 - 4) * 0.5f + (30 - 1 - 4) * 0.5f) * 0.5f;
    for (const auto& [x, y] : CellsOf(*walls, WallType::Stone)) {
        const float d = std::max(std::abs(x + 0.5f - 15.0f) - 2.0f, std::abs(y + 0.5f - 15.0f) - 2.0f);
        EXPECT_GT(d / maxD, 0.5f) << x << ", " << y;
    }
}

TEST(WallGeneration, ACurveThatIsNotANumberWeighsNothing) {
    // Keys this far apart with steep tangents overflow to inf - inf between them: such a curve
    // weighs nothing, so the choice falls on the first dirt cells, as with a curve at 0, instead of
    // a NaN sum sending every vein to the last one.
    auto data = Map(30, 30, {4, 4});
    data->StoneCount = Range2Int(3, 3);
    data->StoneVeinLength = Range2Int(1, 1);
    engine::Keyframe from;
    from.time = -1e30f;
    from.outTangent = 3e38f;
    engine::Keyframe to;
    to.time = 1e30f;
    to.value = 1.0f;
    to.inTangent = 3e38f;
    data->StoneRepartition = engine::AnimationCurve({from, to});
    ASSERT_TRUE(std::isnan(data->StoneRepartition.Evaluate(0.5f)));
    const auto walls = Generate(data, 4);
    EXPECT_EQ(CellsOf(*walls, WallType::Stone), (CellSet{{1, 1}, {1, 2}, {1, 3}}));
}

// ' ' None, '.' Dirt, '#' Bedrock, 'c' Coal, 'D' Diamond, 's' Stone, 'g' Gold, 'r' Redstone; top row first.
const char* const k_pinned =
    "################\n"
    "################\n"
    "#.  D....r....##\n"
    "#.   .......   #\n"
    "#.ccc.......  D#\n"
    "#.........c.ss##\n"
    "#r.ccs    ...s##\n"
    "#r...s    .r..##\n"
    "#.......s..r..##\n"
    "#.......s.....##\n"
    "#ss.....s.cc..##\n"
    "#   c.....c...##\n"
    "#D  ccss..c.r.##\n"
    "################\n";

// One small generation pinned as a picture: any change in the order of the draws shows here.
TEST(WallGeneration, ASeedGivesTheSameGrid) {
    auto data = Map(16, 14, {4, 2});
    data->CoalCount = Range2Int(10, 14);
    data->CoalVeinLength = Range2Int(1, 4);
    data->StoneCount = Range2Int(12, 12);
    data->StoneVeinLength = Range2Int(2, 3);
    data->StoneRepartition = Curve({{0.0f, 0.2f}, {1.0f, 1.0f}});
    data->RedstoneCount = Range2Int(6, 6);
    data->RedstoneVeinLength = Range2Int(1, 2);
    data->RedstoneRepartition = Curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    auto cave = Cave({"#..", "..."}, true, true);
    cave->Diamonds = {{0, 0}};
    data->CavesCollection = {cave};
    data->CaveCount = Range2Int(2, 3);

    const std::string first = Picture(*Generate(data, 42));
    EXPECT_EQ(first, Picture(*Generate(data, 42)));
    EXPECT_NE(first, Picture(*Generate(data, 43)));
    EXPECT_EQ(first, k_pinned) << first;
}

class ShippedGeneration : public LevelTest {
protected:
    ShippedGeneration() : LevelTest(GameAssets()) {}
};

TEST_F(ShippedGeneration, Level1GivesTheSameGridForTheSameSeedWithCavesAndEveryOre) {
    const auto data = engine::Assets::Load<EnvironmentGeneratorSO>("data/levels/Level_1/environment");
    const auto walls = Generate(data, 1);
    EXPECT_EQ(Picture(*walls), Picture(*Generate(data, 1)));
    EXPECT_NE(Picture(*walls), Picture(*Generate(data, 2)));

    EXPECT_GT(CellsOf(*walls, WallType::None).size(), 36u) << "caves besides the 6 x 6 spawn area";
    EXPECT_FALSE(CellsOf(*walls, WallType::Diamond).empty());
    EXPECT_FALSE(walls->MonsterToSpawn().empty());
    EXPECT_FALSE(walls->FruitPositions().empty());
    // Veins place their drawn totals; the caves' own redstone (at most 2 in each of at most 6
    // caves) is listed with the veins'.
    struct Total {
        WallType type;
        Range2Int range;
        int caveCells;
    };
    for (const Total& t : {Total{WallType::Coal, data->CoalCount, 0}, Total{WallType::Stone, data->StoneCount, 0},
                           Total{WallType::Redstone, data->RedstoneCount, 12}}) {
        const auto listed = static_cast<int>(walls->InitialWallTypePositions().at(t.type).size());
        EXPECT_GE(listed, t.range.min) << static_cast<int>(t.type);
        EXPECT_LE(listed, t.range.maxInclusive + t.caveCells) << static_cast<int>(t.type);
    }
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
