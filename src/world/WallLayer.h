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
#include "src/world/EnvironmentLayer.h"
#include "src/world/WallType.h"

#include "engine/core/Math.h"

#include <array>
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

    // Minimal for now: Bedrock outside the playable cells, None in the spawn area and Dirt
    // everywhere else; the type lists follow. Ores, veins and caves come with the generator.
    void GenerateLayer() override;

    WallType GetWall(int x, int y) const { return static_cast<WallType>(GetBlock(x, y)); }
    WallType GetWall(engine::Vector2Int cell) const { return GetWall(cell.x, cell.y); }

    // One list per WallType once generated, each in generation order.
    const std::map<WallType, std::vector<engine::Vector2Int>>& InitialWallTypePositions() const { return m_wallTypePositions; }
    Utils::BoundsInt SpawnBounds() const { return m_spawnBounds; }
    Utils::BoundsInt PlayableBounds() const { return m_playableBounds; }

    // Minimal for now: the generation leaves no cave monsters or fruit, so these only empty the
    // lists; the monster spawner and the pools place them once they exist.
    void AddMonstersIncave();
    void AddFruitsIncave();

private:
    struct MonsterPosition {
        std::shared_ptr<const Entity::MonsterSO> MonsterData;
        engine::Vector2 Position;  // the centre of a cave cell
    };

    std::map<WallType, std::vector<engine::Vector2Int>> m_wallTypePositions;
    std::vector<MonsterPosition> m_monsterToSpawn;
    std::vector<engine::Vector2Int> m_fruitPositions;
    Utils::BoundsInt m_playableBounds;
    Utils::BoundsInt m_spawnBounds;
};

}  // namespace Orvane::Environment
