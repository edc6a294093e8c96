/*
 * Keeps a heatmap of step counts towards a target cell by building it again and again in a task.
 * StartHeatmapTask picks the target and copies the layer, HeatmapSearch works on that copy, and
 * StoreHeatmap takes the result and schedules the next round after a pause. The path queries
 * combine the last stored heatmap with the copied cells, so they can lag behind the live layer.
 * GenerateLayer has to run first, since it sets the grid size, the arrays and the loop token that
 * pending callbacks check.
 */
#include "src/world/LayerNavigation.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/Maths.h"
#include "src/core/PhaseManager.h"
#include "src/core/Vector2IntUtils.h"
#include "src/defences/Elevator.h"
#include "src/world/EnvironmentLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace Orvane::Environment {

namespace {

// The nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4: nearbyint under the
// default rounding mode), held at the int32 limits; NaN gives a cell that no grid holds.
int32_t RoundHalfToEven(float v) {
    return std::isnan(v) ? std::numeric_limits<int32_t>::min() : Utils::Maths::TruncateToInt(std::nearbyint(v));
}

}  // namespace

LayerNavigation::LayerNavigation() = default;
LayerNavigation::~LayerNavigation() = default;

void LayerNavigation::GenerateLayer(const EnvironmentLayer& layer) {
    // Replacing the token expires the one from an earlier generation, so its pending build or
    // delay can neither store an old grid nor start a second loop.
    m_loopToken = std::make_shared<const int>(0);
    m_width = layer.Width();
    m_height = layer.Height();
    // Until the first build is stored every heat is 0, so GetTargetPosition returns the cell it
    // was given, with foundPath true, because no neighbour is lower.
    m_heatmap.assign(layer.Cells().size(), 0);
    m_layerCopy = std::make_shared<std::vector<uint8_t>>(layer.Cells().size(), uint8_t{0});
    // Kept as a plain pointer and read again at each rebuild, so the layer must outlive the loop.
    m_layer = &layer;
    m_storedBuilds = 0;

    m_player.Reset();
    m_phases.Reset();
    m_elevatorLocation.reset();
    if (GameSceneManager* root = GameSceneManager::Instance()) {
        m_player.Reset(root->Player());
        m_phases.Reset(root->PhaseManager());
        if (Construction::Elevator::Elevator* elevator = root->Elevator()) {
            const engine::Vector3 p = elevator->GetObject().GetTransform().Position();
            // Sampled once per generation: later movement of the elevator does not move the
            // target.
            m_elevatorLocation = engine::Vector2Int{RoundHalfToEven(p.x), RoundHalfToEven(p.y)};
        }
    }

    m_rebuilding = true;
    StartHeatmapTask();
}

void LayerNavigation::StartHeatmapTask() {
    using PhaseAlternation::Phase;
    const PhaseAlternation::PhaseManager* phases = m_phases.Get();
    // Without a phase manager the phase counts as mining, which makes the player's cell the
    // target.
    const Phase phase = phases ? phases->CurrentPhase() : Phase::MiningPhase;

    const Entity::Player::PlayerCharacter* player = m_player.Get();
    if (!player) {
        EndLoop();
        return;
    }

    // The target is the cell that gets heat 0. An invasion without a known elevator falls back to
    // the player's cell.
    const engine::Vector2Int target = phase == Phase::InvasionPhase && m_elevatorLocation
                                          ? *m_elevatorLocation
                                          : Utils::Vector2IntUtils::GetPositionVector2Int(player->GetObject().GetTransform());
    // HeatmapSearch::Build throws for a start outside the grid, so the loop ends here instead;
    // only another GenerateLayer starts it again.
    if (!IsInside(target)) {
        engine::Log::Error("LayerNavigation: the target cell ({}, {}) lies outside the {} x {} grid; the heatmap is no "
                           "longer rebuilt",
                           target.x, target.y, m_width, m_height);
        EndLoop();
        return;
    }

    // No build is running, so the copy is ours alone to write; should the last build still hold
    // it, it gets a fresh one.
    const std::span<const uint8_t> cells = m_layer->Cells();
    if (m_layerCopy.use_count() == 1 && m_layerCopy->size() == cells.size())
        std::copy(cells.begin(), cells.end(), m_layerCopy->begin());
    else
        m_layerCopy = std::make_shared<std::vector<uint8_t>>(cells.begin(), cells.end());

    // The task shares ownership of the buffer, so it stays alive even if this object goes away
    // during the build. From here on neighbour tests see the new cells, while m_heatmap still
    // comes from the previous build.
    std::shared_ptr<const std::vector<uint8_t>> copy = m_layerCopy;
    const int width = m_width;
    const int height = m_height;
    // Held weakly, so that the callback does not keep the loop alive itself. Destroying this
    // object releases the token too, which is why the callback tests it before touching any
    // member.
    std::weak_ptr<const int> token = m_loopToken;
    engine::Tasks::Run<std::vector<int32_t>>(
        [copy = std::move(copy), width, height, target] { return HeatmapSearch::Build(*copy, width, height, target); },
        [this, token](engine::TaskResult<std::vector<int32_t>> result) {
            if (token.expired()) return;
            if (!result.Ok()) {
                engine::Log::Error("LayerNavigation: the heatmap build failed ({}); the heatmap is no longer rebuilt",
                                   result.error);
                EndLoop();
                return;
            }
            StoreHeatmap(std::move(*result.value));
        });
}

void LayerNavigation::StoreHeatmap(std::vector<int32_t> heatmap) {
    m_heatmap = std::move(heatmap);
    ++m_storedBuilds;
    // The pause begins only after a result is stored, so builds of one loop do not overlap and the
    // time between starts is the build time plus k_rebuildPause.
    std::weak_ptr<const int> token = m_loopToken;
    engine::Tasks::Delay(k_rebuildPause, [this, token] {
        if (!token.expired()) StartHeatmapTask();
    });
}

void LayerNavigation::EndLoop() {
    // The heatmap and the layer copy stay as they are, so queries go on answering from the last
    // data.
    m_rebuilding = false;
    m_loopToken.reset();
}

engine::Vector2Int LayerNavigation::GetTargetPosition(engine::Vector2Int position, bool& foundPath) const {
    foundPath = false;
    if (!IsInside(position)) return position;
    const int32_t heat = m_heatmap[Vector2IntToIntArrayIndex(position)];
    // Walls and cut-off cells end here, with foundPath still false.
    if (heat == k_unreachable) return position;

    engine::Vector2Int best = position;
    int32_t bestHeat = heat;
    const Neighbours neighbours = GetEmptyNeighborPositionsForNavigation(position);
    for (int i = 0; i < neighbours.count; ++i) {
        const int32_t h = m_heatmap[Vector2IntToIntArrayIndex(neighbours.cells[i])];
        // Strictly lower, so on a tie the earlier neighbour wins and the target cell returns
        // itself. From heat 5 with left and up at 4 and up-left at 3, left is taken first and then
        // replaced by up-left. A cell opened since the last build still has the unreachable heat
        // and is never chosen.
        if (h < bestHeat) {
            best = neighbours.cells[i];
            bestHeat = h;
        }
    }
    foundPath = true;
    return best;
}

engine::Vector2Int LayerNavigation::GetRandomFreePositionAround(engine::Vector2Int position) const {
    const Neighbours neighbours = GetEmptyNeighborPositionsForNavigation(position);
    // Enclosed cells return themselves, and nothing is drawn from an empty range. The choice looks
    // at the copied cells alone, not at the heatmap.
    if (neighbours.count == 0) return position;
    return neighbours.cells[static_cast<size_t>(engine::Random::Range(0, neighbours.count))];
}

bool LayerNavigation::IsTileConnectedToPlayer(engine::Vector2Int position) const {
    // In 64 bits: a far-off cell must not wrap into the grid.
    const int64_t index = static_cast<int64_t>(position.x) + static_cast<int64_t>(position.y) * m_width;
    // Connected means reachable from the target of the last stored build, which during an invasion
    // can be the elevator's cell and not the player's.
    return index >= 0 && index < static_cast<int64_t>(m_heatmap.size()) &&
           m_heatmap[static_cast<size_t>(index)] != k_unreachable;
}

LayerNavigation::Neighbours LayerNavigation::GetEmptyNeighborPositionsForNavigation(engine::Vector2Int p) const {
    Neighbours out;
    // Farther than one cell from the grid no neighbour is inside it (and p + 1 cannot overflow).
    if (p.x < -1 || p.y < -1 || p.x > m_width || p.y > m_height) return out;
    // A position just outside the grid still gets this far: at x = -1 its right neighbour is
    // column 0.
    const engine::Vector2Int left = p + engine::Vector2Int{-1, 0};
    const engine::Vector2Int right = p + engine::Vector2Int{1, 0};
    const engine::Vector2Int up = p + engine::Vector2Int{0, 1};
    const engine::Vector2Int down = p + engine::Vector2Int{0, -1};
    const bool l = IsBlockEmpty(left);
    const bool r = IsBlockEmpty(right);
    const bool u = IsBlockEmpty(up);
    const bool d = IsBlockEmpty(down);
    // Sides are added before diagonals, and this order decides ties in GetTargetPosition.
    auto add = [&out](engine::Vector2Int cell) { out.cells[static_cast<size_t>(out.count++)] = cell; };
    if (l) add(left);
    if (r) add(right);
    if (u) add(up);
    if (d) add(down);
    // A diagonal only past two open sides, so that a monster never cuts a wall's corner.
    const engine::Vector2Int upLeft = p + engine::Vector2Int{-1, 1};
    const engine::Vector2Int upRight = p + engine::Vector2Int{1, 1};
    const engine::Vector2Int downLeft = p + engine::Vector2Int{-1, -1};
    const engine::Vector2Int downRight = p + engine::Vector2Int{1, -1};
    if (l && u && IsBlockEmpty(upLeft)) add(upLeft);
    if (r && u && IsBlockEmpty(upRight)) add(upRight);
    if (l && d && IsBlockEmpty(downLeft)) add(downLeft);
    if (r && d && IsBlockEmpty(downRight)) add(downRight);
    return out;
}

bool LayerNavigation::IsBlockEmpty(engine::Vector2Int position) const {
    // The inside test must come first, as a negative coordinate would turn into a huge index.
    // Cells outside the grid count as not empty, so the border acts like a wall.
    return IsInside(position) && (*m_layerCopy)[Vector2IntToIntArrayIndex(position)] == 0;
}

bool LayerNavigation::IsInside(engine::Vector2Int p) const {
    return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height;
}

size_t LayerNavigation::Vector2IntToIntArrayIndex(engine::Vector2Int p) const {
    // Does no check of its own: callers pass only cells that IsInside has accepted.
    return static_cast<size_t>(p.x) + static_cast<size_t>(p.y) * static_cast<size_t>(m_width);
}

}  // namespace Orvane::Environment
