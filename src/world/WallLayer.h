#pragma once
// The wall layer: the WallType of every cell of the level. It also keeps the cells of each type
// as generated (mining does not update them), the cave monsters and fruit waiting to be placed,
// and the two boxes of the grid: the playable cells inside the border and the spawn area.
//
// The border is T (ObsidianThickness) cells thick on the left and at the bottom and T + 1 on the
// right and at the top: a cave cell may land one past a room's right or top edge, and on those
// sides of the map that cell is the border's inner ring.

#include "src/actors/MonsterSO.h"
#include "src/core/BoundsInt.h"
#include "src/core/Range2Int.h"
#include "src/world/EnviroModifier.h"
#include "src/world/EnvironmentLayer.h"
#include "src/world/OrderedSlots.h"
#include "src/world/SequentialWeights.h"
#include "src/world/WallType.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Orvane::Environment {

class WallLayer : public EnvironmentLayer {
public:
    // Up, right, down, left, in this order (the vein growth walks them).
    static constexpr std::array<engine::Vector2Int, 4> CardianalDirections = {
        engine::Vector2Int{0, 1}, engine::Vector2Int{1, 0}, engine::Vector2Int{0, -1}, engine::Vector2Int{-1, 0}};

    explicit WallLayer(std::shared_ptr<const EnvironmentGeneratorSO> data);

    // The whole generation from the level's data and the active modifiers of the loaded scenes:
    // overrides, border, spawn area and dirt, caves in rooms around the spawn area (their monsters
    // and fruit recorded), then coal, stone and redstone veins. Every random draw comes from the
    // engine's generator in a fixed order, so a seed gives the same grid.
    void GenerateLayer() override;
    // The same with the given modifiers, in this order, instead of a scene search.
    void GenerateLayer(const std::vector<const Modifier::EnviroModifier*>& modifiers);

    WallType GetWall(int x, int y) const { return static_cast<WallType>(GetBlock(x, y)); }
    WallType GetWall(engine::Vector2Int cell) const { return GetWall(cell.x, cell.y); }

    // One list per WallType once generated, each in generation order. A cell that a cave or a vein
    // changed stays in the list of its earlier type too, except Dirt: that list holds only the dirt
    // cells that no vein took or set aside, in base-fill order (x, then y).
    const std::map<WallType, std::vector<engine::Vector2Int>>& InitialWallTypePositions() const { return m_wallTypePositions; }
    Utils::BoundsInt SpawnBounds() const { return m_spawnBounds; }
    Utils::BoundsInt PlayableBounds() const { return m_playableBounds; }

    // Hand the cave monsters to the level's monster spawner and the fruit to its pools (when the
    // level has them), then empty their lists.
    void AddMonstersIncave();
    void AddFruitsIncave();

    struct MonsterPosition {
        std::shared_ptr<const Entity::MonsterSO> MonsterData;
        engine::Vector2 Position;  // the centre of a cave cell
    };
    // What the generation left for the level to place once its scene is active.
    const std::vector<MonsterPosition>& MonsterToSpawn() const { return m_monsterToSpawn; }
    const std::vector<engine::Vector2Int>& FruitPositions() const { return m_fruitPositions; }

private:
    using ChooseCell = std::function<int(const WallLayer&, const engine::AnimationCurve*)>;

    // Generation steps, in the order GenerateLayer runs them.
    std::vector<const Modifier::EnviroModifier*> GetActiveModifiers() const;
    void MergeOverrides(const std::vector<const Modifier::EnviroModifier*>& modifiers);
    void FillBase();
    void AddCaves();
    void AddCoals();
    void AddStones();
    void AddRedstones();
    void AddVeinOfBlocks(WallType type, Utils::Range2Int countRange, Utils::Range2Int veinRange, const ChooseCell& choose,
                         const engine::AnimationCurve* repartition);
    // Both return a slot of the dirt list (a cell index in base-fill order).
    int GetRandomElementOfDirt() const;
    int GetRandomBlockFromDistance(const engine::AnimationCurve& repartition) const;
    // In-grid neighbours in CardianalDirections order; returns how many were written.
    int GetNeighborPositions(engine::Vector2Int cell, std::array<engine::Vector2Int, 4>& out) const;

    // Base-fill order (x outer, y inner) of a cell and back.
    int SlotOf(engine::Vector2Int cell) const { return cell.x * Height() + cell.y; }
    engine::Vector2Int CellOfSlot(int slot) const { return {slot / Height(), slot % Height()}; }
    void Place(engine::Vector2Int cell, WallType type);
    void RemoveDirt(int slot);
    // The distance-weighted choice's weight of every slot (0 where there is no dirt).
    SequentialWeights DistanceWeights(const engine::AnimationCurve& repartition) const;

    std::map<WallType, std::vector<engine::Vector2Int>> m_wallTypePositions;
    std::vector<MonsterPosition> m_monsterToSpawn;
    std::vector<engine::Vector2Int> m_fruitPositions;
    Utils::BoundsInt m_playableBounds;
    Utils::BoundsInt m_spawnBounds;

    // Working state of one generation.
    OrderedSlots m_dirt;                // the dirt list, in base-fill order
    std::vector<int8_t> m_overrides;    // forced type per cell, -1 where none
    // The distance-weighted choice's weight per slot for the curve of the running vein pass.
    mutable SequentialWeights m_weights;
    mutable const engine::AnimationCurve* m_weightsCurve = nullptr;
};

}  // namespace Orvane::Environment
