/*
 * Gives each physics test its own engine and scene, and lets it add boxes, circles and tile maps
 * with one call each. A builder creates a scene object, sets its layer, adds the collider and
 * returns a reference, which the tests compare with what a query reports. Solid tiles come from a
 * set of cells that a test paints or clears through a component on the collider's own object.
 */
#pragma once
// A headless engine with one empty scene, and small builders for collider objects.

#include "engine/app/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITileGrid.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace orvane_test {

// Stands in for the tilemap: a set of painted cells in a fixed range.
class TestTileGrid : public engine::Component, public engine::ITileGrid {
public:
    // Painting does not widen this range: HasTile ignores it, so a cell painted outside would be
    // reported there but not covered by CellBounds.
    engine::CellRange Range{{-64, -64}, {64, 64}};
    std::unordered_set<engine::Vector2Int> Painted;

    void Paint(engine::Vector2Int cell) { Painted.insert(cell); }
    void Clear(engine::Vector2Int cell) { Painted.erase(cell); }
    bool HasTile(engine::Vector2Int cell) const override { return Painted.count(cell) > 0; }
    engine::CellRange CellBounds() const override { return Range; }
};

class PhysicsFixture : public ::testing::Test {
protected:
    engine::BoxCollider2D& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size = {1.0f, 1.0f},
                               int layer = 0) {
        engine::SceneObject& o = m_scene.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({position.x, position.y, 0.0f});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    engine::CircleCollider2D& Circle(const std::string& name, engine::Vector2 position, float radius, int layer = 0) {
        engine::SceneObject& o = m_scene.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({position.x, position.y, 0.0f});
        auto& circle = o.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(radius);
        return circle;
    }

    // A tile grid at the origin with its collider; the grid comes first, as on a tilemap object.
    engine::TilemapCollider2D& Tilemap(const std::string& name, TestTileGrid*& grid, int layer = 0) {
        engine::SceneObject& o = m_scene.CreateObject(name);
        o.SetLayer(layer);
        // Hands the grid back through the reference parameter, since the return value is the
        // collider; the caller's pointer may start as null.
        grid = &o.AddComponent<TestTileGrid>();
        return o.AddComponent<engine::TilemapCollider2D>();
    }

    // Members initialise in declaration order: the engine must exist before the reference below
    // binds to it and before the scene is created.
    std::unique_ptr<engine::Engine> m_owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Engine& m_engine = *m_owner;
    engine::Scene& m_scene = engine::SceneManager::CreateScene("PhysicsTest");
};

}  // namespace orvane_test
