/*
 * Generates the wall grid in a fixed sequence: forced cells, base fill, caves, then coal, stone
 * and redstone veins. The steps share a pool of dirt slots; every placement takes its cell out of
 * it, so veins never overwrite caves or each other. Overrides, the pool and the draw weights are
 * working state that is dropped when generation ends. What remains is the blocks, the cell lists
 * per type, and the monsters and fruits waiting in the caves, which two separate calls spawn
 * afterwards.
 */
#include "src/world/WallLayer.h"

#include "src/world/Cells.h"
#include "src/world/WallGeneration.h"

#include "src/actors/MonsterSpawnerManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/ScenePoolManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Environment {

using Generation::RectInt;

WallLayer::WallLayer(std::shared_ptr<const EnvironmentGeneratorSO> data)
    : EnvironmentLayer(std::move(data)),
      m_playableBounds(Data().PlayableBounds()),
      m_spawnBounds(Data().SpawnBounds()) {}

void WallLayer::GenerateLayer() { GenerateLayer(GetActiveModifiers()); }

void WallLayer::GenerateLayer(const std::vector<const Modifier::EnviroModifier*>& modifiers) {
    m_wallTypePositions.clear();
    // Indexing the map creates an empty list for each wall type, so a type that receives no cells
    // still has an entry.
    for (int t = 0; t < k_wallTypeCount; ++t) m_wallTypePositions[static_cast<WallType>(t)];
    m_monsterToSpawn.clear();
    m_fruitPositions.clear();

    // The overrides must be merged before the base fill reads them, and the base fill must build
    // the dirt pool before caves and veins take from it.
    MergeOverrides(modifiers);
    FillBase();
    AddCaves();
    AddCoals();
    AddStones();
    AddRedstones();

    // The dirt list was kept as an order-statistic set; hand it back as the plain list.
    auto& dirt = m_wallTypePositions[WallType::Dirt];
    dirt.clear();
    dirt.reserve(static_cast<size_t>(m_dirt.Count()));
    // The list holds what is left in the pool, which can be fewer cells than the blocks that are
    // Dirt: candidates a finished vein left behind were taken out of the pool but keep their
    // block.
    m_dirt.ForEach([&](int slot) { dirt.push_back(CellOfSlot(slot)); });
    m_dirt = OrderedSlots();
    m_overrides.clear();
    m_overrides.shrink_to_fit();
    m_weights = SequentialWeights();
    m_weightsCurve = nullptr;
}

std::vector<const Modifier::EnviroModifier*> WallLayer::GetActiveModifiers() const {
    std::vector<const Modifier::EnviroModifier*> active;
    // Without an engine there is no scene to search, and generation simply runs with no overrides.
    if (!engine::Engine::Exists()) return active;
    for (const Modifier::EnviroModifier* m : engine::SceneManager::FindObjectsByType<Modifier::EnviroModifier>())
        if (m->IsActiveAndEnabled()) active.push_back(m);
    return active;
}

// Collects the forced cells of all modifiers, then writes them into one entry per slot. The first
// modifier to name a cell wins: if one gives (3, 4) None and a later one Stone, it stays None.
// Null modifiers are skipped.
void WallLayer::MergeOverrides(const std::vector<const Modifier::EnviroModifier*>& modifiers) {
    Modifier::BlockMap merged;
    for (const Modifier::EnviroModifier* modifier : modifiers) {
        if (!modifier) continue;
        for (const auto& [cell, type] : modifier->GetBlockModified()) {
            if (merged.contains(cell)) {
                engine::Log::Warning("Several modifiers overide the block at location ({}, {}), behavior is unknown!", cell.x,
                                     cell.y);
                continue;
            }
            merged.emplace(cell, type);
        }
    }
    // -1 marks a cell nobody forces; FillBase recognises a forced one by its value being 0 or
    // more.
    m_overrides.assign(static_cast<size_t>(Length()), -1);
    for (const auto& [cell, type] : merged) {
        // Modifiers are not limited to the grid (a tunnel's box may reach beyond it), and SlotOf
        // is meaningful only for cells inside.
        if (!IsInside(cell.x, cell.y)) continue;
        m_overrides[static_cast<size_t>(SlotOf(cell))] = static_cast<int8_t>(type);
        // Mining recomputes a broken cell's neighbours without bounds tests, so the outer ring must
        // stay unbreakable.
        const bool outerRing = cell.x == 0 || cell.y == 0 || cell.x == Width() - 1 || cell.y == Height() - 1;
        // This only warns; the override stored above still applies.
        if (outerRing && type != WallType::None && type != WallType::Bedrock)
            engine::Log::Warning("A modifier forces {} on the outer ring of the border at ({}, {}): a breakable block there "
                                 "opens the grid's edge",
                                 engine::EnumNameOf(type), cell.x, cell.y);
    }
}

// Gives each cell its first type by priority: a forced type, Bedrock outside the playable bounds,
// None in the spawn area, otherwise Dirt. A forced cell thus wins even in the border or the spawn
// area.
void WallLayer::FillBase() {
    const int length = Length();
    m_dirt = OrderedSlots(length);
    std::vector<int> notDirt;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            // Slots run up each column in turn: with a height of 100, cell (3, 7) is slot 307.
            const int slot = x * Height() + y;
            WallType type;
            if (const int8_t forced = m_overrides[static_cast<size_t>(slot)]; forced >= 0) type = static_cast<WallType>(forced);
            else if (!m_playableBounds.Contains(x, y, 0)) type = WallType::Bedrock;
            else if (m_spawnBounds.Contains(x, y, 0)) type = WallType::None;
            else type = WallType::Dirt;
            SetBlock(x, y, static_cast<uint8_t>(type));
            if (type == WallType::Dirt) continue;  // the dirt list is m_dirt
            m_wallTypePositions[type].push_back({x, y});
            notDirt.push_back(slot);
        }
    }
    // The pool starts with all slots in it, so the cells that got another type are taken out here.
    for (int slot : notDirt) m_dirt.Remove(slot);
}

// Keeps the block, the list of its type and the dirt pool in step; setting the block alone would
// let a later vein claim the cell.
void WallLayer::Place(engine::Vector2Int cell, WallType type) {
    SetBlock(cell, static_cast<uint8_t>(type));
    m_wallTypePositions[type].push_back(cell);
    RemoveDirt(SlotOf(cell));
}

void WallLayer::RemoveDirt(int slot) {
    // Weights exist only while a curve is in use. Clearing the slot's weight then keeps the next
    // weighted draw from landing on a cell that has left the pool.
    if (m_dirt.Remove(slot) && m_weightsCurve) m_weights.Clear(slot);
}

void WallLayer::AddCaves() {
    const auto& caves = Data().CavesCollection;
    std::vector<RectInt> rooms;
    // Without templates there is nothing to place and no minimum size to partition by.
    if (!caves.empty()) {
        int minWidth = 0;
        int minHeight = 0;
        for (const auto& cave : caves) {
            // Width and height are maximised separately, so any template fits any room: templates
            // of 10 x 4 and 6 x 8 ask for rooms of at least 10 x 8.
            minWidth = std::max(minWidth, cave->Cave.Columns());
            minHeight = std::max(minHeight, cave->Cave.Rows());
        }
        const Utils::BoundsInt& p = m_playableBounds;
        const Utils::BoundsInt& s = m_spawnBounds;
        // Turns edges into a size. Where the spawn area leaves no space on a side, the size is 0
        // or negative and the partitioning returns no rooms for it.
        auto region = [](int x0, int x1, int y0, int y1) { return RectInt{x0, y0, x1 - x0, y1 - y0}; };
        // The strips run around the spawn area like a pinwheel, so with the spawn area inside the
        // playable bounds they do not overlap and each corner belongs to one strip.
        const RectInt regions[] = {
            region(p.XMin(), s.XMax(), s.YMax() + 1, p.YMax()),      // top
            region(s.XMax() + 1, p.XMax(), s.YMin(), p.YMax()),      // right
            region(s.XMin(), p.XMax(), p.YMin(), s.YMin() - 1),      // bottom
            region(p.XMin(), s.XMin() - 1, p.YMin(), s.YMax()),      // left
        };
        for (const RectInt& r : regions) {
            const auto found = Generation::BinarySpacePartitioning(r, minWidth, minHeight);
            rooms.insert(rooms.end(), found.begin(), found.end());
        }
    }

    const int count = Data().CaveCount.RandomInRange();
    // A room is removed once chosen, so there are never more caves than rooms, whatever count was
    // drawn.
    for (int c = 0; c < count && !rooms.empty(); ++c) {
        const RectInt room = rooms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rooms.size())))];
        rooms.erase(std::find(rooms.begin(), rooms.end(), room));
        const CaveSO& cave = *caves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(caves.size())))];
        const int gw = cave.Cave.Columns();
        const int gh = cave.Cave.Rows();
        // A room 12 wide and a template 8 wide draw an offset from 0 to 3, which CaveCellTarget
        // turns into a shift of 0, 0, 1 or 2.
        const int offX = engine::Random::Range(0, room.width - gw);
        const int offY = engine::Random::Range(0, room.height - gh);
        // The random value is drawn only if the template allows the flip, so the number of draws,
        // and with it everything generated later from the same sequence, depends on the template.
        const bool flipX = cave.CanFlipX && engine::Random::Value() > 0.5f;
        const bool flipY = cave.CanFlipY && engine::Random::Value() > 0.5f;

        std::vector<engine::Vector2Int> hollow;
        for (int i = 0; i < gw; ++i) {
            for (int j = 0; j < gh; ++j) {
                const WallType type = cave.GetWallAt(i, j);
                // Dirt in a template leaves the target cell as it is; other types overwrite it,
                // forced cells included.
                if (type == WallType::Dirt) continue;
                const engine::Vector2Int cell = Generation::CaveCellTarget(room, gw, gh, i, j, offX, offY, flipX, flipY);
                Place(cell, type);
                if (type != WallType::None) continue;
                hollow.push_back(cell);
                if (cave.HasFruitAt(i, j)) m_fruitPositions.push_back(cell);
            }
        }
        for (const CaveSO::MonsterRange& range : cave.Monsters) {
            const int n = range.Count.RandomInRange();
            // Each hollow cell takes at most one monster, and all ranges of the cave share the
            // cells. With 3 cells and 5 monsters drawn, 3 are placed and later ranges get none.
            for (int k = 0; k < n && !hollow.empty(); ++k) {
                const engine::Vector2Int cell = hollow[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hollow.size())))];
                hollow.erase(std::find(hollow.begin(), hollow.end(), cell));
                m_monsterToSpawn.push_back(
                    {range.MonsterData, CellCentre(cell)});
            }
        }
    }
}

// Coal seeds are drawn evenly from the dirt, so no curve is passed; stone and redstone seeds are
// weighted by their distance from the spawn area.
void WallLayer::AddCoals() {
    AddVeinOfBlocks(WallType::Coal, Data().CoalCount, Data().CoalVeinLength,
                    [](const WallLayer& w, const engine::AnimationCurve*) { return w.GetRandomElementOfDirt(); }, nullptr);
}

void WallLayer::AddStones() {
    AddVeinOfBlocks(WallType::Stone, Data().StoneCount, Data().StoneVeinLength,
                    [](const WallLayer& w, const engine::AnimationCurve* c) { return w.GetRandomBlockFromDistance(*c); },
                    &Data().StoneRepartition);
}

void WallLayer::AddRedstones() {
    AddVeinOfBlocks(WallType::Redstone, Data().RedstoneCount, Data().RedstoneVeinLength,
                    [](const WallLayer& w, const engine::AnimationCurve* c) { return w.GetRandomBlockFromDistance(*c); },
                    &Data().RedstoneRepartition);
}

// Grows veins from chosen seeds until the total is reached or the dirt runs out. The total caps
// all veins together: with a total of 10 and lengths of 4, the veins hold 4, 4 and 2 cells if none
// gets stuck. A vein enclosed by other blocks ends early, and a new seed is chosen.
void WallLayer::AddVeinOfBlocks(WallType type, Utils::Range2Int countRange, Utils::Range2Int veinRange, const ChooseCell& choose,
                                const engine::AnimationCurve* repartition) {
    const int total = countRange.RandomInRange();
    if (total <= 0) return;
    int placed = 0;
    std::vector<int> frontier;  // slots; a cell next to several placed cells is held once per neighbour
    std::array<engine::Vector2Int, 4> neighbours;
    while (!m_dirt.Empty()) {
        // The loop condition guarantees dirt here, which both ways of choosing a seed need in
        // order to return a real slot.
        const int seed = choose(*this, repartition);
        frontier.assign(1, seed);
        RemoveDirt(seed);
        int left = veinRange.RandomInRange();
        while (!frontier.empty()) {
            const int slot = frontier[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(frontier.size())))];
            // Removes every copy of the slot, otherwise a cell reached from two sides could be
            // placed and counted twice. Until then the copies make it likelier to be drawn, which
            // favours compact veins.
            std::erase(frontier, slot);
            Place(CellOfSlot(slot), type);
            ++placed;
            --left;
            if (left == 0 || placed >= total) {
                // The unchosen candidates stay dirt but no later vein may start or grow there.
                for (int rest : frontier) RemoveDirt(rest);
                break;
            }
            const int n = GetNeighborPositions(CellOfSlot(slot), neighbours);
            for (int k = 0; k < n; ++k) {
                const int next = SlotOf(neighbours[static_cast<size_t>(k)]);
                // Placed cells have already left the pool, so a vein never turns back onto itself
                // or into a cave.
                if (m_dirt.Contains(next)) frontier.push_back(next);
            }
        }
        if (placed >= total) break;
    }
    // Dropping the weights makes the next weighted vein type build its own from the dirt that
    // remains by then.
    m_weightsCurve = nullptr;
    m_weights = SequentialWeights();
}

int WallLayer::GetRandomElementOfDirt() const { return m_dirt.Kth(engine::Random::Range(0, m_dirt.Count())); }

// Builds the draw weights for one curve, where 0 on the curve is the edge of the spawn area and 1
// is maxD or farther. For a 100 x 60 grid with thickness 2 and a 10 x 10 spawn area, maxD is (44 +
// 24) / 2 = 34. Column 80 lies 30.5 - 5 = 25.5 out and is read at 0.75. Columns level with the
// spawn area come out negative and are read at 0.
SequentialWeights WallLayer::DistanceWeights(const engine::AnimationCurve& repartition) const {
    const float w = static_cast<float>(Width());
    const float h = static_cast<float>(Height());
    const float t0 = static_cast<float>(Data().ObsidianThickness);
    const float sx = static_cast<float>(Data().SpawnSize.x);
    const float sy = static_cast<float>(Data().SpawnSize.y);
    const float maxD = ((w - t0 - sx) * 0.5f + (h - t0 - sy) * 0.5f) * 0.5f;
    // A cell's distance is the larger of its column's and its row's, so the curve is evaluated
    // once per column and once per row, not once per cell.
    const auto weightAt = [&](float d) {
        const float v = repartition.Evaluate(engine::Clamp01(d / maxD));
        // A curve that is not a number there (overflowing tangents) weighs nothing, instead of
        // turning the whole sum into NaN.
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    };
    std::vector<float> dx(static_cast<size_t>(Width()));
    std::vector<float> wx(dx.size());
    for (int x = 0; x < Width(); ++x) {
        dx[static_cast<size_t>(x)] = std::abs(static_cast<float>(x) + 0.5f - w * 0.5f) - sx * 0.5f;
        wx[static_cast<size_t>(x)] = weightAt(dx[static_cast<size_t>(x)]);
    }
    std::vector<float> dy(static_cast<size_t>(Height()));
    std::vector<float> wy(dy.size());
    for (int y = 0; y < Height(); ++y) {
        dy[static_cast<size_t>(y)] = std::abs(static_cast<float>(y) + 0.5f - h * 0.5f) - sy * 0.5f;
        wy[static_cast<size_t>(y)] = weightAt(dy[static_cast<size_t>(y)]);
    }
    // The columns' weights, then the rows', then 0 for the cells that are not dirt.
    std::vector<float> values = wx;
    values.insert(values.end(), wy.begin(), wy.end());
    const int32_t none = static_cast<int32_t>(values.size());
    values.push_back(0.0f);
    std::vector<int32_t> valueOfSlot(static_cast<size_t>(Length()), none);
    for (int x = 0; x < Width(); ++x) {
        const size_t column = static_cast<size_t>(x);
        for (int y = 0; y < Height(); ++y) {
            const int slot = x * Height() + y;
            if (!m_dirt.Contains(slot)) continue;
            const size_t row = static_cast<size_t>(y);
            // Stores an index into values, not a weight. With 100 columns, a cell ruled by its row
            // 40 gets index 140. On a tie the column is used, which has the same weight.
            valueOfSlot[static_cast<size_t>(slot)] =
                dx[column] < dy[row] ? static_cast<int32_t>(wx.size() + row) : static_cast<int32_t>(column);
        }
    }
    return SequentialWeights(std::move(values), std::move(valueOfSlot));
}

int WallLayer::GetRandomBlockFromDistance(const engine::AnimationCurve& repartition) const {
    // A cell's weight depends on the cell alone, so it is evaluated once per curve; cells that
    // leave the dirt list weigh 0 from then on (adding 0 leaves a float sum exactly as it was).
    if (m_weightsCurve != &repartition) {
        m_weights = DistanceWeights(repartition);
        m_weightsCurve = &repartition;
    }
    // The draw walks the dirt slots in order, subtracting their weights from a value drawn below
    // their sum, and takes the slot where it reaches 0 (the first when it starts there, the last
    // when rounding keeps it above).
    const float sum = m_weights.Sum();
    // The value is drawn before the test for empty dirt, so a call uses up one draw either way.
    const float r = engine::Random::Range(0.0f, sum);
    if (m_dirt.Empty()) return -1;
    // This also covers a sum of 0: when every weight is 0, the first dirt slot is taken.
    if (r <= 0.0f) return m_dirt.Kth(0);
    // With weights 0.2, 0.5 and 0.3 and r = 0.6, the first leaves 0.4 and the second takes it
    // below 0, so the second slot is chosen.
    const int slot = m_weights.FirstSlotReaching(r);
    return slot >= 0 ? slot : m_dirt.Kth(m_dirt.Count() - 1);
}

// Only the first n entries of out are written; the rest keep what an earlier call left, so callers
// must stop at the returned count.
int WallLayer::GetNeighborPositions(engine::Vector2Int cell, std::array<engine::Vector2Int, 4>& out) const {
    int n = 0;
    for (const engine::Vector2Int d : CardianalDirections) {
        const engine::Vector2Int c = cell + d;
        if (IsInside(c.x, c.y)) out[static_cast<size_t>(n++)] = c;
    }
    return n;
}

void WallLayer::AddMonstersIncave() {
    const GameSceneManager* root = GameSceneManager::Instance();
    if (MonsterSpawnerManager* spawner = root ? root->MonsterSpawnerManager() : nullptr) {
        for (const MonsterPosition& entry : m_monsterToSpawn) spawner->SpawnMonsterAtPosition(entry.MonsterData.get(), entry.Position);
    }
    // Cleared even when no spawner was found, so the monsters are then dropped rather than kept,
    // and a second call spawns nothing.
    m_monsterToSpawn.clear();
}

void WallLayer::AddFruitsIncave() {
    const GameSceneManager* root = GameSceneManager::Instance();
    if (Pool::ScenePoolManager* pools = root ? root->PoolManager() : nullptr) {
        for (const engine::Vector2Int cell : m_fruitPositions)
            pools->SpawnFruit(CellCentre(cell));
    }
    // As with the monsters, the list is used up by one call whether or not there was a pool
    // manager.
    m_fruitPositions.clear();
}

}  // namespace Orvane::Environment
