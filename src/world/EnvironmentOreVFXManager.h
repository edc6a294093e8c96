#pragma once
// The glitter over the level's ore cells: one looping effect object per cell of a wall type that
// has an effect template, placed when the level is generated and destroyed when its block breaks.
// The generator calls AddOreVFX once after the generation and RemoveVFXAtPosition for every
// broken block.

#include "src/world/Cells.h"
#include "src/world/WallType.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class FieldReader;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace Orvane::Environment {

class WallLayer;

class EnvironmentOreVFXManager : public engine::Component {
public:
    using WallTypePositions = std::map<WallType, std::vector<engine::Vector2Int>>;

    void LoadFields(const engine::FieldReader& fields) override;

    // Effects for the wall layer's type lists. The lists keep a cell under every type it ever had
    // during the generation, so a cell is only given the effect of the type it ended with.
    void AddOreVFX(const WallLayer& walls);
    // Effects for every listed cell of a type that has a template. A cell listed more than once
    // keeps a single effect: the one of its last listing, in key order then list order.
    void AddOreVFX(const WallTypePositions& wallTypePositions);
    // Destroys the effect standing on the cell, if any.
    void RemoveVFXAtPosition(engine::Vector2Int position);

    // The effect standing on the cell, or nullptr.
    engine::SceneObject* VFXAt(engine::Vector2Int position) const;
    size_t VFXCount() const { return m_instancedOreVFX.size(); }

private:
    struct VFXPerWallType {
        Orvane::Environment::WallType WallType = Orvane::Environment::WallType::None;
        std::shared_ptr<const engine::ObjectTemplate> VFXPrefab;
        void LoadFields(const engine::FieldReader& fields);
    };


    const engine::ObjectTemplate* GetVFXOfWallType(Orvane::Environment::WallType wallType) const;
    void Place(engine::Vector2Int cell, const engine::ObjectTemplate& prefab);

    std::map<engine::Vector2Int, engine::Ref<engine::SceneObject>, CellOrder> m_instancedOreVFX;
    std::vector<VFXPerWallType> m_VFXPrefabs;
};

}  // namespace Orvane::Environment
