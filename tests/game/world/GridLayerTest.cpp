// The block grid: the playable and spawn boxes of the wall layer, the bounds of the accessors,
// the front-face and shadow rules, and the block lives from the level's blocks data.

#include "game/support/LevelFixture.h"

#include "src/world/BlockLifeLayer.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/WallLayer.h"

#include "engine/audio/NullAudioBackend.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <ostream>
#include <string>

namespace gametest {
namespace {

using Orvane::Environment::BlockLifeLayer;
using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::PerspectiveLayer;
using Orvane::Environment::ShadowLayer;
using Orvane::Environment::WallLayer;
using Orvane::Environment::WallType;
using Orvane::Utils::BoundsInt;
using Shadow = ShadowLayer::ShadowType;

// Checks the grid layers in two ways. Bounds and accessors are tested on a bare WallLayer built
// from Data, with no level and no generation; the shadow, front-face and life rules are tested on
// the layers of a loaded level through LevelGrid. There a test writes wall cells, asks the
// dependent layer to recompute the cell or the whole layer, and then reads the result, because the
// computed values are not expected to follow a wall write by themselves. Most rules are laid out
// as parameter tables, one named case per row.
std::shared_ptr<EnvironmentGeneratorSO> Data(int width, int height, int thickness, int sx, int sy) {
    auto data = std::make_shared<EnvironmentGeneratorSO>();
    data->Width = width;
    data->Height = height;
    data->ObsidianThickness = thickness;
    data->SpawnSize = {sx, sy};
    return data;
}

// The boxes are written as the lower corner x, y, z followed by the size in x, y, z, not as two
// corners.
struct BoxCase {
    std::string name;
    int width, height, thickness, sx, sy;
    BoundsInt playable;
    BoundsInt spawn;
};

// GoogleTest finds this by its name and argument types and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class WallLayerBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(WallLayerBoxes, AreWhereTheDataPutsThem) {
    const BoxCase& c = GetParam();
    // GenerateLayer is not called: the boxes and the length have to be right from the constructor
    // on.
    const WallLayer walls(Data(c.width, c.height, c.thickness, c.sx, c.sy));
    EXPECT_EQ(walls.PlayableBounds(), c.playable);
    EXPECT_EQ(walls.SpawnBounds(), c.spawn);
    EXPECT_EQ(walls.Length(), c.width * c.height);
}

// The border is one cell thicker on the right and at the top; each half of the spawn centring is
// a truncating division of its own.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WallLayerBoxes,
    ::testing::Values(BoxCase{"Square20", 20, 20, 1, 4, 4, {1, 1, -1, 17, 17, 2}, {8, 8, -1, 4, 4, 2}},
                      BoxCase{"OddWidthOddSpawn", 21, 20, 1, 5, 4, {1, 1, -1, 18, 17, 2}, {8, 8, -1, 5, 4, 2}},
                      BoxCase{"ThickBorder", 20, 30, 3, 3, 6, {3, 3, -1, 13, 23, 2}, {9, 12, -1, 3, 6, 2}},
                      BoxCase{"ShippedLevel", 40, 60, 1, 6, 6, {1, 1, -1, 37, 57, 2}, {17, 27, -1, 6, 6, 2}}),
    [](const auto& info) { return info.param.name; });

// A box holds its lower corner and excludes lower corner + size. Playable starts at 1 with size 17
// (20 - 2 * 1 - 1), so x and y run 1..17 and 18 is out. In depth it starts at -1 with size 2, so
// -1 and 0 are in and 1 is out.
TEST(WallLayerBox, HoldsTheCellsOfItsRangeAtDepthZero) {
    const WallLayer walls(Data(20, 20, 1, 4, 4));
    const BoundsInt playable = walls.PlayableBounds();
    EXPECT_TRUE(playable.Contains(1, 1, 0));
    EXPECT_TRUE(playable.Contains(17, 17, 0));
    EXPECT_FALSE(playable.Contains(18, 5, 0));
    EXPECT_FALSE(playable.Contains(5, 18, 0));
    EXPECT_FALSE(playable.Contains(0, 5, 0));
    EXPECT_TRUE(playable.Contains(5, 5, -1));
    EXPECT_FALSE(playable.Contains(5, 5, 1));
    const BoundsInt spawn = walls.SpawnBounds();
    EXPECT_TRUE(spawn.Contains(8, 8, 0));
    // 8 + 4 = 12 is the first cell past the spawn box, which makes 11 the last one in it.
    EXPECT_TRUE(spawn.Contains(11, 11, 0));
    EXPECT_FALSE(spawn.Contains(12, 11, 0));
    EXPECT_FALSE(spawn.Contains(7, 8, 0));
}

struct CellCase {
    int x, y;
    bool inside;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class SafeGetBlock : public ::testing::TestWithParam<CellCase> {};

TEST_P(SafeGetBlock, GivesAValueOnlyInsideTheGrid) {
    const CellCase& c = GetParam();
    WallLayer walls(Data(20, 20, 1, 4, 4));
    walls.SetBlock(0, 0, 7);
    walls.SetBlock(19, 19, 6);
    EXPECT_EQ(walls.SafeGetBlock(c.x, c.y).has_value(), c.inside);
    if (!c.inside) {
        // The checked accessors never reach another row's cell or past the array.
        EXPECT_THROW(walls.GetBlock(c.x, c.y), std::out_of_range);
        EXPECT_THROW(walls.SetBlock(c.x, c.y, 1), std::out_of_range);
    }
}

// (20, 5) is the telling case: its index would be 20 + 5 * 20 = 120, a valid slot that belongs to
// cell (0, 6). Checking the index alone would let it through, so x and y each have to be checked
// against the grid.
INSTANTIATE_TEST_SUITE_P(Cells, SafeGetBlock,
                         ::testing::Values(CellCase{-1, 0, false}, CellCase{0, -1, false}, CellCase{20, 0, false},
                                           CellCase{0, 20, false}, CellCase{20, 5, false}, CellCase{0, 0, true},
                                           CellCase{19, 19, true}),
                         [](const ::testing::TestParamInfo<CellCase>& info) {
                             // Test names may hold letters and digits but no minus sign, so
                             // coordinates such as -1 go through NumberName.
                             return "AtX" + testsupport::NumberName(info.param.x) + "Y" + testsupport::NumberName(info.param.y);
                         });

TEST(EnvironmentLayerBounds, IndicesOutsideTheArrayThrowAndLeaveTheCellsAlone) {
    WallLayer walls(Data(20, 20, 1, 4, 4));
    EXPECT_THROW(walls.GetBlock(-1), std::out_of_range);
    // 20 * 20 = 400 is the first index past the end; the last valid one is 399.
    EXPECT_THROW(walls.GetBlock(400), std::out_of_range);
    EXPECT_THROW(walls.SetBlock(400, 3), std::out_of_range);
    // Still the initial 0 in both corners: the writes that threw changed neither end of the array.
    EXPECT_EQ(walls.SafeGetBlock(0, 0), std::optional<uint8_t>(0));
    EXPECT_EQ(walls.SafeGetBlock(19, 19), std::optional<uint8_t>(0));
    // 21 = 1 + 1 * 20, the cell (1, 1). With two arguments SetBlock takes an index and a value,
    // with three it takes x, y and a value.
    walls.SetBlock(21, 5);
    EXPECT_EQ(walls.GetBlock(1, 1), 5) << "index x + y * Width";
}

// The computed layers read the wall layer of the running level: these tests run the fixture
// level (20 x 20, border 1, spawn 4 x 4) and change its wall cells.
class LevelGrid : public LevelTest {
protected:
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so the tests may use
    // m_environment and Walls() without checks of their own. The base SetUp has to come first,
    // before a level can be loaded.
    void SetUp() override {
        LevelTest::SetUp();
        Orvane::GameSceneManager& root = LoadLevel("Level_Test");
        m_environment = root.Environment();
        ASSERT_NE(m_environment, nullptr);
        ASSERT_NE(m_environment->WallLayer(), nullptr);
    }
    WallLayer& Walls() { return *m_environment->WallLayer(); }
    // Changes the wall cell and nothing else here. A test that looks at shadows, faces or lives
    // has to call the update of that layer afterwards.
    void SetWall(int x, int y, WallType type) { Walls().SetBlock(x, y, static_cast<uint8_t>(type)); }

    Orvane::Environment::EnvironmentGenerator* m_environment = nullptr;
};

TEST_F(LevelGrid, TheWallLayerHasItsBorderItsSpawnAreaAndOneListPerType) {
    const WallLayer& walls = Walls();
    for (int i = 0; i < 20; ++i) {
        // The border is one cell on the left and at the bottom, but two on the right and at the
        // top (18 and 19), which leaves 1..17 playable.
        for (int border : {0, 18, 19}) {
            EXPECT_EQ(walls.GetWall(border, i), WallType::Bedrock) << border << ", " << i;
            EXPECT_EQ(walls.GetWall(i, border), WallType::Bedrock) << i << ", " << border;
        }
    }
    for (int x = 8; x <= 11; ++x)
        for (int y = 8; y <= 11; ++y) EXPECT_EQ(walls.GetWall(x, y), WallType::None);
    EXPECT_NE(walls.GetWall(7, 8), WallType::None);
    // The last playable corner: the thicker border must not reach one cell too far in.
    EXPECT_NE(walls.GetWall(17, 17), WallType::Bedrock);

    // The fixture asks for no caves, so the border and the spawn area are all that the lists of
    // Bedrock and None hold; ore veins take their cells out of the dirt list.
    const auto& lists = walls.InitialWallTypePositions();
    EXPECT_EQ(lists.size(), 8u);
    // 400 cells less the 17 * 17 = 289 playable ones leave 111 for the border.
    EXPECT_EQ(lists.at(WallType::Bedrock).size(), 400u - 17u * 17u);
    EXPECT_EQ(lists.at(WallType::None).size(), 16u);
    for (const auto& cell : lists.at(WallType::Dirt)) EXPECT_EQ(walls.GetWall(cell), WallType::Dirt);
}

struct ShadowCase {
    std::string name;
    bool top, left, topLeft;
    Shadow expected;
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowTable : public LevelGrid, public ::testing::WithParamInterface<ShadowCase> {};

// The cell at (5, 5) is emptied first, since a block would be in full shadow whatever stands
// around it. Top is y + 1 and left is x - 1. The three neighbours use different materials because
// being a wall is what counts, not which one.
TEST_P(ShadowTable, AnEmptyCellTakesItsShadowFromItsTopLeftAndTopLeftWalls) {
    const ShadowCase& c = GetParam();
    SetWall(5, 5, WallType::None);
    SetWall(5, 6, c.top ? WallType::Stone : WallType::None);
    SetWall(4, 5, c.left ? WallType::Dirt : WallType::None);
    SetWall(4, 6, c.topLeft ? WallType::Coal : WallType::None);
    ShadowLayer& shadows = *m_environment->ShadowLayer();
    shadows.UpdateShadow(5, 5);
    EXPECT_EQ(shadows.GetShadow(5, 5), c.expected);
}

// The eight rows are all the combinations of three neighbours. A top wall decides first: alone it
// gives OnlyTop, with either other wall TopAndTopLeft. Without a top wall, a top-left wall gives
// LeftAndTopLeft even when the left cell is empty, and a left wall alone gives OnlyLeft.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, ShadowTable,
    ::testing::Values(ShadowCase{"Nothing", false, false, false, Shadow::None},
                      ShadowCase{"TopLeftOnly", false, false, true, Shadow::LeftAndTopLeft},
                      ShadowCase{"LeftOnly", false, true, false, Shadow::OnlyLeft},
                      ShadowCase{"LeftAndTopLeft", false, true, true, Shadow::LeftAndTopLeft},
                      ShadowCase{"TopOnly", true, false, false, Shadow::OnlyTop},
                      ShadowCase{"TopAndTopLeft", true, false, true, Shadow::TopAndTopLeft},
                      ShadowCase{"TopAndLeft", true, true, false, Shadow::TopAndTopLeft},
                      ShadowCase{"All", true, true, true, Shadow::TopAndTopLeft}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelGrid, ShadowsAtTheEdgesCountOnlyNeighboursInsideTheGrid) {
    ShadowLayer& shadows = *m_environment->ShadowLayer();
    // Top row: no top, no top-left; the left wall still counts.
    SetWall(5, 19, WallType::None);
    // Row 20 does not exist and counts as empty, so the wall at (4, 19) is the one neighbour left.
    shadows.UpdateShadow(5, 19);
    EXPECT_EQ(shadows.GetShadow(5, 19), Shadow::OnlyLeft);
    // Column 0: no left, no top-left.
    SetWall(0, 5, WallType::None);
    // (0, 6) is border Bedrock as generated and would cast a top shadow, so it is emptied to get a
    // case without any neighbour.
    SetWall(0, 6, WallType::None);
    shadows.UpdateShadow(0, 5);
    EXPECT_EQ(shadows.GetShadow(0, 5), Shadow::None);
    SetWall(0, 6, WallType::Dirt);
    shadows.UpdateShadow(0, 5);
    EXPECT_EQ(shadows.GetShadow(0, 5), Shadow::OnlyTop);
    // A block is in full shadow.
    shadows.UpdateShadow(3, 3);
    EXPECT_EQ(shadows.GetShadow(3, 3), Shadow::Full);
    // As generated: the spawn area's top-left corner is under and right of walls.
    EXPECT_EQ(shadows.GetShadow(8, 11), Shadow::TopAndTopLeft);
    // The neighbours (9, 10), (8, 9) and (8, 10) all lie inside the spawn area 8..11 and are
    // empty.
    EXPECT_EQ(shadows.GetShadow(9, 9), Shadow::None);
}

TEST_F(LevelGrid, AnEmptyCellShowsTheFrontFaceOfTheBlockAboveIt) {
    PerspectiveLayer& faces = *m_environment->PerspectiveLayer();
    SetWall(5, 5, WallType::None);
    SetWall(5, 6, WallType::Stone);
    faces.UpdateProjection(5, 5);
    // The face layer stores the material of the block above, not a mere flag, so the viewer can
    // pick a matching tile.
    EXPECT_EQ(faces.GetBlock(5, 5), static_cast<uint8_t>(WallType::Stone));
    SetWall(5, 6, WallType::None);
    faces.UpdateProjection(5, 5);
    EXPECT_EQ(faces.GetBlock(5, 5), 0);
    // A block shows no face of its own; the top row has nothing above it.
    faces.UpdateProjection(3, 3);
    EXPECT_EQ(faces.GetBlock(3, 3), 0);
    SetWall(5, 19, WallType::None);
    faces.UpdateProjection(5, 19);
    EXPECT_EQ(faces.GetBlock(5, 19), 0);
    // As generated: the spawn area's top row shows the block above it.
    EXPECT_NE(Walls().GetWall(9, 12), WallType::None);
    EXPECT_EQ(faces.GetBlock(9, 11), Walls().GetBlock(9, 12));
    // One row further down, the cell above is (9, 11), itself an empty spawn cell.
    EXPECT_EQ(faces.GetBlock(9, 10), 0);
}

TEST_F(LevelGrid, BlockLivesComeFromTheBlocksData) {
    const BlockLifeLayer& lives = *m_environment->BlockLifeLayer();
    EXPECT_EQ(lives.GetBlock(0, 0), 0) << "Bedrock has life 0 in the data: it never breaks";
    EXPECT_EQ(lives.GetBlock(9, 9), 0) << "empty";
    EXPECT_EQ(lives.GetBlock(3, 3), 3) << "Dirt";

    SetWall(4, 4, WallType::Redstone);
    SetWall(4, 5, WallType::Diamond);
    // Lives are filled in from the wall layer as a whole, so the two cells changed above get their
    // new lives from this call. The lives reference names the same layer and sees the result.
    m_environment->BlockLifeLayer()->GenerateLayer();
    EXPECT_EQ(lives.GetBlock(4, 4), 7);
    EXPECT_EQ(lives.GetBlock(4, 5), 8);
    EXPECT_EQ(m_environment->BaseDiamondDropCount(), 10);
    EXPECT_EQ(m_environment->StoneLootCount().maxInclusive, 2);
}

// The sound is the group name expected in the recorder. For a cell outside the grid lifeAfter is
// not compared, as there is no cell to read.
struct HitCase {
    std::string name;
    engine::Vector2Int cell;
    uint8_t damage;
    uint8_t lifeAfter;
    bool broke;
    std::string sound;  // empty: none
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class DamageBlock : public LevelGrid, public ::testing::WithParamInterface<HitCase> {};

// (3, 3) is dirt with 3 lives; (9, 9) is in the spawn area (life 0).
TEST_P(DamageBlock, TakesLifeAndBreaksTheBlockAtZero) {
    const HitCase& c = GetParam();
    BlockLifeLayer& lives = *m_environment->BlockLifeLayer();
    // Drops whatever was recorded up to this point, so the list read below belongs to the hit
    // alone.
    engine::Audio::Recorder()->ClearPlayed();
    // Starts as true so that the cases expecting false prove that DamageBlock writes the flag on
    // its early ways out too.
    bool broke = true;
    lives.DamageBlock(c.cell, c.damage, broke);
    EXPECT_EQ(broke, c.broke);
    // GetBlock throws outside the grid; the checked read skips the comparison for the cell (-1,
    // 3).
    if (lives.SafeGetBlock(c.cell)) {
        EXPECT_EQ(lives.GetBlock(c.cell), c.lifeAfter);
    }
    const auto& played = engine::Audio::Recorder()->Played();
    if (c.sound.empty()) {
        EXPECT_TRUE(played.empty());
    } else {
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].group, c.sound);
    }
}

// Life and damage are bytes. In DamageAboveLifeBreaks a plain 3 - 200 stored in a byte would wrap
// to 59 and leave the block standing, so the step has to stop at 0. Bedrock also has life 0, yet
// must not report a break: a cell with no life left is skipped before the damage is looked at.
INSTANTIATE_TEST_SUITE_P(
    Hits, DamageBlock,
    ::testing::Values(HitCase{"DamageEqualToLifeBreaks", {3, 3}, 3, 0, true, BlockLifeLayer::k_destroySound},
                      HitCase{"DamageAboveLifeBreaks", {3, 3}, 200, 0, true, BlockLifeLayer::k_destroySound},
                      HitCase{"OneLessLeavesOne", {3, 3}, 2, 1, false, BlockLifeLayer::k_hitSound},
                      HitCase{"NoDamageDoesNothing", {3, 3}, 0, 3, false, ""},
                      HitCase{"LifeZeroDoesNothing", {9, 9}, 5, 0, false, ""},
                      HitCase{"BedrockNeverBreaks", {0, 0}, 255, 0, false, ""},
                      HitCase{"OutsideTheGridDoesNothing", {-1, 3}, 5, 0, false, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gametest
