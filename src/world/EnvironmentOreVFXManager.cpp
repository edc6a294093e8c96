/*
 * Maps each ore cell to the effect object placed on it. The wall-layer overload of AddOreVFX
 * filters the recorded type lists and passes the rest to the list overload, which instantiates
 * through Place. Place and RemoveVFXAtPosition are the two writers of the map, and together they
 * keep it to one entry per cell.
 */
#include "src/world/EnvironmentOreVFXManager.h"

#include "src/world/WallLayer.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Environment {

void EnvironmentOreVFXManager::VFXPerWallType::LoadFields(const engine::FieldReader& fields) {
    fields.ReadRequired("WallType", WallType);
    fields.ReadRequired("VFXPrefab", VFXPrefab);
    if (!VFXPrefab) fields.Fail("VFXPrefab", "must name an effect template");
}

void EnvironmentOreVFXManager::LoadFields(const engine::FieldReader& fields) {
    fields.Read("m_VFXPrefabs", m_VFXPrefabs);
}

void EnvironmentOreVFXManager::AddOreVFX(const WallLayer& walls) {
    WallTypePositions finalPositions;
    for (const auto& [type, cells] : walls.InitialWallTypePositions()) {
        // Types without a template are dropped before finalPositions[type] would create an entry
        // for them.
        if (!GetVFXOfWallType(type)) continue;
        std::vector<engine::Vector2Int>& kept = finalPositions[type];
        // A cell listed under two types passes only under the one it holds now. IsInside comes
        // first, so GetWall is asked only about cells of the grid. Repeats within one list pass
        // through and are settled by Place.
        for (engine::Vector2Int cell : cells)
            if (walls.IsInside(cell.x, cell.y) && walls.GetWall(cell) == type) kept.push_back(cell);
    }
    AddOreVFX(finalPositions);
}

void EnvironmentOreVFXManager::AddOreVFX(const WallTypePositions& wallTypePositions) {
    for (const auto& [type, cells] : wallTypePositions) {
        const engine::ObjectTemplate* prefab = GetVFXOfWallType(type);
        if (!prefab) continue;
        for (engine::Vector2Int cell : cells) Place(cell, *prefab);
    }
}

void EnvironmentOreVFXManager::Place(engine::Vector2Int cell, const engine::ObjectTemplate& prefab) {
    // A second listing replaces the first effect rather than leaving it without an entry, where
    // no break could ever reach it.
    RemoveVFXAtPosition(cell);
    m_instancedOreVFX[cell] = &prefab.Instantiate(GetObject(), engine::Vector3{CellCentre(cell)});
}

void EnvironmentOreVFXManager::RemoveVFXAtPosition(engine::Vector2Int position) {
    auto it = m_instancedOreVFX.find(position);
    if (it == m_instancedOreVFX.end()) return;
    // The reference may give no object; the entry is erased all the same, so VFXCount drops with
    // it.
    if (engine::SceneObject* vfx = it->second.Get()) vfx->Destroy();
    m_instancedOreVFX.erase(it);
}

engine::SceneObject* EnvironmentOreVFXManager::VFXAt(engine::Vector2Int position) const {
    auto it = m_instancedOreVFX.find(position);
    return it == m_instancedOreVFX.end() ? nullptr : it->second.Get();
}

const engine::ObjectTemplate* EnvironmentOreVFXManager::GetVFXOfWallType(WallType wallType) const {
    // The first entry for a type wins; a later entry with the same WallType has no effect.
    for (const VFXPerWallType& entry : m_VFXPrefabs)
        if (entry.WallType == wallType) return entry.VFXPrefab.get();
    return nullptr;
}

}  // namespace Orvane::Environment
