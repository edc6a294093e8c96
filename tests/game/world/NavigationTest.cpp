// The navigation heatmap. The search: side-step depths equal to a plain breadth-first search that
// drops later entries of a cell on their dequeue, 0 at the start even on a wall, 2147483647 where
// the start cannot be reached. On the shipped first level, stepped frame by frame: all 0 until
// the first build lands in the next frame, the steering order and the diagonal rule, the target
// switch to the elevator's cell (rounded halves to even) with the next turn after a phase change,
// one build per 200 ms of real time also while paused, and the loop ending when the miner is gone,
// when its target leaves the grid or when the level goes while a build runs. The level tests'
// names carry "Tasks" so that the ThreadSanitizer run picks them up.

#include "game/support/LevelFixture.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/PhaseManager.h"
#include "src/core/Vector2IntUtils.h"
#include "src/defences/Elevator.h"
#include "src/world/HeatmapSearch.h"
#include "src/world/LayerNavigation.h"

#include "engine/core/Time.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2Int;
using Orvane::Environment::HeatmapSearch;
using Orvane::Environment::LayerNavigation;
using Orvane::PhaseAlternation::Phase;

constexpr int32_t k_unreachable = std::numeric_limits<int32_t>::max();

// The search as a plain queue that may hold a cell several times and expands only its first
// dequeue: the yardstick the fast search must match cell for cell.
std::vector<int32_t> ReferenceHeat(std::span<const uint8_t> cells, int width, int height, Vector2Int start) {
    std::vector<int32_t> heat(cells.size(), k_unreachable);
    std::deque<std::pair<Vector2Int, int32_t>> queue{{start, 0}};
    while (!queue.empty()) {
        const auto [p, d] = queue.front();
        queue.pop_front();
        const size_t i = static_cast<size_t>(p.x + p.y * width);
        if (d >= heat[i]) continue;
        heat[i] = d;
        for (Vector2Int step : LayerNavigation::CardianalDirections) {
            const Vector2Int n = p + step;
            if (n.x >= 0 && n.y >= 0 && n.x < width && n.y < height && cells[static_cast<size_t>(n.x + n.y * width)] == 0)
                queue.push_back({n, d + 1});
        }
    }
    return heat;
}

// A grid drawn as rows, the first row on top: '#' a wall, anything else empty; the letters mark
// cells that a case names.
struct DrawnGrid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;
    std::vector<std::pair<char, Vector2Int>> marks;

    explicit DrawnGrid(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())) {
        cells.assign(static_cast<size_t>(width * height), 0);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x) {
                const int y = height - 1 - row;
                const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
                cells[static_cast<size_t>(x + y * width)] = c == '#' || c == '@' ? 1 : 0;
                if (c != '#' && c != '.') marks.push_back({c, {x, y}});
            }
    }
    bool HasMark(char c) const {
        for (const auto& entry : marks)
            if (entry.first == c) return true;
        return false;
    }
    Vector2Int Mark(char c) const {
        for (const auto& [mark, cell] : marks)
            if (mark == c) return cell;
        throw std::invalid_argument(std::string("no mark ") + c);
    }
    int32_t At(const std::vector<int32_t>& heat, Vector2Int cell) const {
        return heat[static_cast<size_t>(cell.x + cell.y * width)];
    }
};

TEST(HeatmapSearchTest, DepthsAreSideStepsFromTheStart) {
    // '@' is the start on a wall; 'a' lies along a one-cell corridor; 'p' in a walled-off pocket.
    const DrawnGrid grid({
        "#####.....",
        "@....#.##.",
        "####.#.#p#",
        "a....#.###",
    });
    const Vector2Int start = grid.Mark('@');
    const std::vector<int32_t> heat = HeatmapSearch::Build(grid.cells, grid.width, grid.height, start);
    EXPECT_EQ(heat, ReferenceHeat(grid.cells, grid.width, grid.height, start));
    EXPECT_EQ(grid.At(heat, start), 0);
    // Along the corridor the heat rises by one per step: 4 right, 2 down, 4 left.
    EXPECT_EQ(grid.At(heat, {4, 2}), 4);
    EXPECT_EQ(grid.At(heat, grid.Mark('a')), 10);
    EXPECT_EQ(grid.At(heat, grid.Mark('p')), k_unreachable);
    EXPECT_EQ(grid.At(heat, {5, 0}), k_unreachable);  // a wall
    EXPECT_EQ(grid.At(heat, {6, 0}), k_unreachable);  // empty, but cut off from the start
}

TEST(HeatmapSearchTest, MatchesThePlainQueueOnRandomGrids) {
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 30);
        const unsigned wallPercent = random() % 70;
        std::vector<uint8_t> cells(static_cast<size_t>(width * height));
        for (uint8_t& c : cells) c = random() % 100 < wallPercent ? static_cast<uint8_t>(1 + random() % 7) : 0;
        const Vector2Int start{static_cast<int>(random() % static_cast<unsigned>(width)),
                               static_cast<int>(random() % static_cast<unsigned>(height))};
        ASSERT_EQ(HeatmapSearch::Build(cells, width, height, start), ReferenceHeat(cells, width, height, start))
            << width << " x " << height << " from (" << start.x << ", " << start.y << ")";
    }
}

TEST(HeatmapSearchTest, RefusesAStartOutsideTheGridAndCellsOfAnotherSize) {
    const std::vector<uint8_t> cells(12, 0);
    for (Vector2Int start : {Vector2Int{-1, 0}, Vector2Int{4, 0}, Vector2Int{0, 3}, Vector2Int{0, -1},
                             Vector2Int{std::numeric_limits<int32_t>::max(), 0}})
        EXPECT_THROW(HeatmapSearch::Build(cells, 4, 3, start), std::out_of_range) << start.x << ", " << start.y;
    EXPECT_THROW(HeatmapSearch::Build(cells, 5, 3, {0, 0}), std::invalid_argument);
}

// The shipped first level at 1/16 s per frame (exact in binary, so real-time waits end on a
// known frame): a build is stored in the frame after its turn, and the next turn comes with the
// first frame at least 0.2 s of real time after the store, 4 frames later.
constexpr double k_frameTime = 1.0 / 16.0;
constexpr int k_turnPeriodFrames = 5;

class NavigationTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_engine = engine::CreateEngine(GameEngineOptions(GameAssets(), m_data.Path(), k_frameTime));
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
        engine::SceneManager::LoadScene("Level_1");
        Step();
        m_root = Orvane::GameSceneManager::Instance();
        ASSERT_NE(m_root, nullptr);
        ASSERT_NE(m_root->Environment(), nullptr);
        m_navigation = m_root->Environment()->LayerNavigation();
        m_walls = m_root->Environment()->WallLayer();
        ASSERT_NE(m_navigation, nullptr);
        ASSERT_NE(m_walls, nullptr);
        ASSERT_NE(m_root->Player(), nullptr);
        ASSERT_NE(m_root->PhaseManager(), nullptr);
        ASSERT_NE(m_root->Elevator(), nullptr);
    }

    void TearDown() override {
        m_engine.reset();
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->Step();
    }

    // The build that the level's first frame started, stored: the next turn copies the cells anew.
    void StoreFirstBuild() {
        Step();
        ASSERT_EQ(m_navigation->StoredBuildCount(), 1);
    }

    // Steps until the navigation has stored one more build than now.
    void StepToNextBuild() {
        const int64_t before = m_navigation->StoredBuildCount();
        for (int i = 0; i <= k_turnPeriodFrames && m_navigation->StoredBuildCount() == before; ++i) Step();
        ASSERT_EQ(m_navigation->StoredBuildCount(), before + 1);
    }

    std::vector<int32_t> HeatFrom(Vector2Int target) const {
        return ReferenceHeat(m_walls->Cells(), m_walls->Width(), m_walls->Height(), target);
    }

    Vector2Int MinerCell() const {
        return Orvane::Utils::Vector2IntUtils::GetPositionVector2Int(m_root->Player()->GetObject().GetTransform());
    }

    void PlaceMiner(engine::Vector2 position) {
        m_root->Player()->GetObject().GetTransform().SetPosition({position.x, position.y, 0.0f});
    }

    int32_t HeatAt(Vector2Int cell) const {
        return m_navigation->Heatmap()[static_cast<size_t>(cell.x + cell.y * m_navigation->Width())];
    }

    engine::LogCapture m_log;
    TempFolder m_data;
    std::unique_ptr<engine::Engine> m_engine;
    Orvane::GameSceneManager* m_root = nullptr;
    LayerNavigation* m_navigation = nullptr;
    Orvane::Environment::WallLayer* m_walls = nullptr;
};

TEST_F(NavigationTasksTest, AllZeroUntilTheFirstBuildLandsInTheNextFrame) {
    EXPECT_EQ(m_navigation->StoredBuildCount(), 0);
    EXPECT_EQ(m_navigation->Heatmap(), std::vector<int32_t>(static_cast<size_t>(m_walls->Length()), 0));
    // A border cell counts as connected, and every cell as its own steering step.
    EXPECT_TRUE(m_navigation->IsTileConnectedToPlayer({0, 0}));
    bool found = false;
    EXPECT_EQ(m_navigation->GetTargetPosition({12, 20}, found), (Vector2Int{12, 20}));
    EXPECT_TRUE(found);

    Step();
    EXPECT_EQ(m_navigation->StoredBuildCount(), 1);
    EXPECT_EQ(m_navigation->Heatmap(), HeatFrom(MinerCell()));
    EXPECT_EQ(HeatAt(MinerCell()), 0);
    EXPECT_FALSE(m_navigation->IsTileConnectedToPlayer({0, 0}));
    // Outside the grid: x = -1 reads the last cell of the row below, border wall; off the rows, false.
    EXPECT_FALSE(m_navigation->IsTileConnectedToPlayer({-1, 20}));
    EXPECT_FALSE(m_navigation->IsTileConnectedToPlayer({5, -1}));
    EXPECT_FALSE(m_navigation->IsTileConnectedToPlayer({5, m_walls->Height()}));
    EXPECT_FALSE(m_navigation->IsTileConnectedToPlayer({std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}));
    for (Vector2Int outside : {Vector2Int{-1, 20}, Vector2Int{m_walls->Width(), 3}, Vector2Int{std::numeric_limits<int32_t>::min(), 0}}) {
        found = true;
        EXPECT_EQ(m_navigation->GetTargetPosition(outside, found), outside);
        EXPECT_FALSE(found);
        EXPECT_EQ(m_navigation->GetRandomFreePositionAround(outside), outside);
    }
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(NavigationTasksTest, OneBuildPerTwoHundredMillisecondsOfRealTimeAlsoWhilePaused) {
    StoreFirstBuild();
    for (const float timeScale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(timeScale);
        const int64_t first = m_navigation->StoredBuildCount();
        std::vector<int64_t> counts;
        for (int frame = 1; frame <= 3 * k_turnPeriodFrames; ++frame) {
            Step();
            counts.push_back(m_navigation->StoredBuildCount() - first);
        }
        // Frames 1 to 4 wait, frame 4 starts the turn, frame 5 stores it, and so on.
        EXPECT_EQ(counts, (std::vector<int64_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3})) << "time scale " << timeScale;
    }
    EXPECT_TRUE(m_navigation->IsRebuilding());
}

TEST_F(NavigationTasksTest, TheInvasionTargetsTheElevatorFromTheNextTurn) {
    StoreFirstBuild();
    const Vector2Int miner = MinerCell();
    const Vector2Int elevator{20, 31};  // Level_1 places the elevator there
    ASSERT_NE(miner, elevator);
    EXPECT_EQ(m_navigation->Heatmap(), HeatFrom(miner));

    // The phase changes while a build runs: that build still goes to the miner.
    Step(k_turnPeriodFrames - 1);
    m_root->PhaseManager()->StartPhase(Phase::InvasionPhase);
    ASSERT_EQ(m_root->PhaseManager()->CurrentPhase(), Phase::InvasionPhase);
    StepToNextBuild();
    EXPECT_EQ(HeatAt(miner), 0);

    StepToNextBuild();
    EXPECT_EQ(m_navigation->Heatmap(), HeatFrom(elevator));
    EXPECT_EQ(HeatAt(elevator), 0);

    m_root->PhaseManager()->StartPhase(Phase::MiningPhase);
    StepToNextBuild();
    EXPECT_EQ(m_navigation->Heatmap(), HeatFrom(MinerCell()));
}

TEST_F(NavigationTasksTest, TheElevatorCellRoundsHalvesToEven) {
    // Flooring gives (21, 30) and rounding halves up (22, 31); halves to even give (22, 30).
    m_root->Elevator()->GetObject().GetTransform().SetPosition({21.5f, 30.5f, 0.0f});
    m_root->PhaseManager()->StartPhase(Phase::InvasionPhase);
    m_navigation->GenerateLayer(*m_walls);
    Step();
    EXPECT_EQ(m_navigation->StoredBuildCount(), 1);
    EXPECT_EQ(HeatAt({22, 30}), 0);
    EXPECT_EQ(m_navigation->Heatmap(), HeatFrom({22, 30}));
    // The loop that the level started was replaced, not doubled: one build per turn.
    Step(k_turnPeriodFrames);
    EXPECT_EQ(m_navigation->StoredBuildCount(), 2);
}

TEST_F(NavigationTasksTest, TheLoopEndsWhenTheMinerIsGone) {
    StoreFirstBuild();
    const std::vector<int32_t> last = m_navigation->Heatmap();
    const int64_t builds = m_navigation->StoredBuildCount();
    m_root->Player()->GetObject().Destroy();
    Step(3 * k_turnPeriodFrames);
    EXPECT_FALSE(m_navigation->IsRebuilding());
    EXPECT_EQ(m_navigation->StoredBuildCount(), builds);
    EXPECT_EQ(m_navigation->Heatmap(), last);
    EXPECT_EQ(CountWith(m_log, "LayerNavigation"), 0u);
}

TEST_F(NavigationTasksTest, ATargetOutsideTheGridIsOneErrorAndTheLastHeatmapStays) {
    StoreFirstBuild();
    const std::vector<int32_t> last = m_navigation->Heatmap();
    PlaceMiner({-3.7f, 5.2f});  // floors to (-4, 5)
    Step(3 * k_turnPeriodFrames);
    EXPECT_FALSE(m_navigation->IsRebuilding());
    EXPECT_EQ(m_navigation->StoredBuildCount(), 1);
    EXPECT_EQ(m_navigation->Heatmap(), last);
    EXPECT_EQ(LinesWith(m_log, {"LayerNavigation"}),
              (std::vector<std::string>{"LayerNavigation: the target cell (-4, 5) lies outside the 40 x 60 grid; the heatmap "
                                        "is no longer rebuilt"}));
}

TEST_F(NavigationTasksTest, ALevelUnloadedWhileABuildRunsDropsItsResult) {
    StoreFirstBuild();
    Step(k_turnPeriodFrames - 1);  // the second turn has just posted its build
    engine::SceneManager::LoadScene("Placeholder");
    Step(3 * k_turnPeriodFrames);
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), nullptr);
    EXPECT_EQ(CountWith(m_log, "LayerNavigation"), 0u);
}

// Steering on a drawn patch of the level, walls all around: 'T' the miner's cell ('Q' when
// absent), 'Q' the asked cell, 'E' the answer ('Q' itself when absent).
struct SteeringCase {
    std::string name;
    std::vector<std::string> rows;
    bool foundPath;
};
void PrintTo(const SteeringCase& c, std::ostream* os) { *os << c.name; }

class NavigationSteeringTasksTest : public NavigationTasksTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(NavigationSteeringTasksTest, StepsToTheLowestNeighbourInSteeringOrder) {
    const SteeringCase& c = GetParam();
    const DrawnGrid grid(c.rows);
    const Vector2Int origin{10, 10};
    StoreFirstBuild();
    for (int i = 0; i < m_walls->Length(); ++i) m_walls->SetBlock(i, static_cast<uint8_t>(Orvane::Environment::WallType::Dirt));
    for (int x = 0; x < grid.width; ++x)
        for (int y = 0; y < grid.height; ++y)
            m_walls->SetBlock(origin + Vector2Int{x, y}, grid.cells[static_cast<size_t>(x + y * grid.width)]);
    const Vector2Int target = origin + grid.Mark(grid.HasMark('T') ? 'T' : 'Q');
    PlaceMiner({static_cast<float>(target.x) + 0.5f, static_cast<float>(target.y) + 0.5f});
    StepToNextBuild();
    ASSERT_EQ(HeatAt(target), 0);

    const Vector2Int asked = origin + grid.Mark('Q');
    Vector2Int expected = asked;
    for (const auto& [mark, cell] : grid.marks)
        if (mark == 'E') expected = origin + cell;
    bool found = !c.foundPath;
    EXPECT_EQ(m_navigation->GetTargetPosition(asked, found), expected);
    EXPECT_EQ(found, c.foundPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationSteeringTasksTest,
    ::testing::Values(
        // Both sides open: the diagonal, two below, wins over the sides.
        SteeringCase{"open diagonal", {"T..", ".E.", "..Q"}, true},
        // A wall beside the diagonal: never offered, even with heat 0 behind it.
        SteeringCase{"diagonal beside a wall", {"TE", "#Q"}, true},
        // Equal sides: left before up, right before up, up before down.
        SteeringCase{"left before up", {"T..", ".#.", ".EQ"}, true},
        SteeringCase{"right before up", {"..T", ".#.", "QE."}, true},
        SteeringCase{"up before down", {"..E", "T#Q", "..."}, true},
        // Equal diagonals, a side lower than the cell too: up-left comes first of the two.
        SteeringCase{"up-left before up-right", {"..T..", ".....", "..#..", ".E...", "..Q.."}, true},
        // The target's own cell has no lower neighbour.
        SteeringCase{"target itself", {"Q.", ".."}, true},
        // Walled in on four sides: no path, and no diagonal without its sides.
        SteeringCase{"walled in", {"T.#.", "..#.", "##Q#", "..#."}, false}),
    [](const ::testing::TestParamInfo<SteeringCase>& info) { return testsupport::TestName(info.param.name); });

TEST_F(NavigationTasksTest, AWalledInCellIsItsOwnRandomFreePosition) {
    StoreFirstBuild();
    for (Vector2Int cell : {Vector2Int{20, 20}, Vector2Int{19, 20}, Vector2Int{21, 20}, Vector2Int{20, 19}, Vector2Int{20, 21}})
        m_walls->SetBlock(cell, cell == Vector2Int{20, 20} ? 0 : static_cast<uint8_t>(Orvane::Environment::WallType::Stone));
    for (Vector2Int diagonal : {Vector2Int{19, 21}, Vector2Int{21, 21}, Vector2Int{19, 19}, Vector2Int{21, 19}})
        m_walls->SetBlock(diagonal, 0);
    StepToNextBuild();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m_navigation->GetRandomFreePositionAround({20, 20}), (Vector2Int{20, 20}));
}

}  // namespace
}  // namespace gametest
