#pragma once
// The heatmap of side steps to the current target that walking monsters steer by, and the spawn
// filter that keeps the cells the target can be reached from. The target is the miner's cell in
// the mining phase and the elevator's cell in an invasion.
//
// The heatmap is rebuilt over and over, for as long as the miner exists: the main thread copies
// the wall cells into this object's own buffer, a worker searches that copy and returns a new
// array, which replaces the heatmap whole on the main thread; the next turn starts 200 ms of real
// time later, so a paused game goes on rebuilding. Only the search runs off the main thread and it
// writes nothing but the array it returns, so nothing needs a lock. Until the first build has been
// stored every heat is 0 (a headless run stores it in the frame after GenerateLayer). The phase is
// read at the start of each turn: a phase change takes effect with the next build.
//
// A target outside the grid (the miner and the elevator cannot leave it) is one error in the log;
// the loop ends there and the last heatmap stays. A level without an elevator steers invasions to
// the miner. Pending continuations outlive nothing: they are dropped once this object is gone.

#include "src/world/HeatmapSearch.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Orvane::Entity::Player {
class PlayerCharacter;
}
namespace Orvane::PhaseAlternation {
class PhaseManager;
}

namespace Orvane::Environment {

class EnvironmentLayer;

class LayerNavigation {
public:
    static constexpr int32_t k_unreachable = HeatmapSearch::k_unreachable;
    // Real time between a stored build and the start of the next one.
    static constexpr float k_rebuildPause = 0.2f;
    // Up, right, down, left: the search's neighbour order.
    static constexpr std::array<engine::Vector2Int, 4> CardianalDirections = {
        engine::Vector2Int{0, 1}, engine::Vector2Int{1, 0}, engine::Vector2Int{0, -1}, engine::Vector2Int{-1, 0}};

    LayerNavigation();
    ~LayerNavigation();
    LayerNavigation(const LayerNavigation&) = delete;
    LayerNavigation& operator=(const LayerNavigation&) = delete;

    // Once per level, with the wall layer, which must outlive this object: an all-0 heatmap, the
    // miner, the phase manager and the elevator's cell (its position rounded, halves to even) from
    // the level root, then the first turn of the rebuild loop, inside this call. A second call
    // starts over on the given layer and ends the earlier loop.
    void GenerateLayer(const EnvironmentLayer& layer);

    // One steering step: the steering neighbour with the lowest heat below the cell's own (the
    // first in the order left, right, up, down, up-left, up-right, down-left, down-right among
    // equals), else the cell itself; foundPath is false, with the cell itself, for a cell the
    // target cannot be reached from or one outside the grid.
    engine::Vector2Int GetTargetPosition(engine::Vector2Int position, bool& foundPath) const;
    // A random steering neighbour, or the cell itself when it has none.
    engine::Vector2Int GetRandomFreePositionAround(engine::Vector2Int position) const;
    // Whether the current target can be reached from the cell. The cell is taken as its flat index
    // x + y * Width, so x = -1 reads the last cell of the row below (border wall in a level).
    bool IsTileConnectedToPlayer(engine::Vector2Int position) const;

    // The stored heatmap, index x + y * Width (empty before GenerateLayer).
    const std::vector<int32_t>& Heatmap() const { return m_heatmap; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Builds stored since GenerateLayer, and whether another turn will come.
    int64_t StoredBuildCount() const { return m_storedBuilds; }
    bool IsRebuilding() const { return m_rebuilding; }

private:
    // At most eight cells, so a query allocates nothing.
    struct Neighbours {
        std::array<engine::Vector2Int, 8> cells;
        int count = 0;
    };

    // One turn of the loop: phase, miner check, target, copy of the wall cells, the build on a worker.
    void StartHeatmapTask();
    void StoreHeatmap(std::vector<int32_t> heatmap);
    void EndLoop();

    Neighbours GetEmptyNeighborPositionsForNavigation(engine::Vector2Int position) const;
    bool IsBlockEmpty(engine::Vector2Int position) const;
    bool IsInside(engine::Vector2Int position) const;
    size_t Vector2IntToIntArrayIndex(engine::Vector2Int position) const;

    std::vector<int32_t> m_heatmap;
    // This object's copy of the wall cells: written only between builds, read by the running
    // build and by the queries.
    std::shared_ptr<std::vector<uint8_t>> m_layerCopy;
    const EnvironmentLayer* m_layer = nullptr;
    engine::Ref<Orvane::Entity::Player::PlayerCharacter> m_player;
    engine::Ref<Orvane::PhaseAlternation::PhaseManager> m_phases;
    std::optional<engine::Vector2Int> m_elevatorLocation;
    int m_width = 0;
    int m_height = 0;

    // Replaced at each GenerateLayer: a continuation of an earlier loop, or of a dead object,
    // finds its token expired and does nothing.
    std::shared_ptr<const int> m_loopToken;
    bool m_rebuilding = false;
    int64_t m_storedBuilds = 0;
};

}  // namespace Orvane::Environment
