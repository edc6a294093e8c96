#pragma once
// The physics world behind Physics2D and the colliders (engine internal: game code uses Physics2D
// and the collider components). It holds one entry per collider that is active and enabled, in
// registration order, and answers every query in that order.
//
// Freshness: a query first refreshes the cached world shape and broad-phase cells of every box and
// circle whose placement changed (the local values of its object and each parent, compared
// exactly) or whose shape parameters changed. The placement check runs only when the transform
// change stamp moved since the last query, so queries in a row with nothing moved in between cost
// no more than their candidates. Tilemaps are never cached: they are answered from the grid
// itself, cell by cell under each query.
//
// The world is one of the Engine's modules: the Engine builds it, Instance() reaches it while it
// lives, and every collider has left it (with its scene) before it dies.

#include "engine/core/EngineModule.h"
#include "engine/core/Layers.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;
class TilemapCollider2D;

// The shape a query tests against the colliders.
struct QueryShape {
    enum class Kind { Quad, Circle, Point };
    Kind kind = Kind::Point;
    Quad2D quad{};
    Circle2D circle{};
    Vector2 point{};
    Bounds2D bounds{};

    static QueryShape OfQuad(const Quad2D& q);
    static QueryShape OfCircle(const Circle2D& c);
    static QueryShape OfPoint(Vector2 p);
};

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();  // becomes the current world; std::logic_error when one exists
    ~PhysicsWorld() override;
    // The current world; std::logic_error when the running engine has none.
    static PhysicsWorld& Instance();

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    size_t Count() const { return m_entries.size() - m_freeSlots; }
    // A collider in the world changed a shape parameter (size, offset, radius).
    void ShapeChanged(const Collider2D& collider) { m_dirtyShapes.push_back(collider.m_worldIndex); }

    // Colliders overlapping `shape` on `mask`, in registration order; stops after the first when
    // `firstOnly`. `exclude` is skipped; triggers only when `includeTriggers`.
    void Overlap(const QueryShape& shape, LayerMask mask, bool includeTriggers, const Collider2D* exclude,
                 bool firstOnly, std::vector<Collider2D*>& out);
    // Own-shape overlap of a collider with every non-trigger collider of any layer.
    void OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out);
    CastHit2D BoxCast(const Quad2D& box, Vector2 direction, float distance, LayerMask mask);

    // Shape of a collider as placed now.
    static QueryShape ShapeOf(const Collider2D& collider);
    static Bounds2D BoundsOf(const Collider2D& collider);
    static bool Contains(const Collider2D& collider, Vector2 point);

private:
    // The local placement values a shape was computed from (z plays no part).
    struct Link {
        const SceneObject* object = nullptr;
        float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 0.0f, scaleY = 0.0f;
        const SceneObject* parent = nullptr;

        static Link Of(const SceneObject& o);
        bool Matches(const SceneObject& o) const;
    };
    struct Entry {
        Collider2D* collider = nullptr;  // nullptr: a slot freed by a collider that left
        std::vector<Link> parents;       // the chain above the collider's object
        QueryShape shape{};
    };

    void Sync();
    void Refresh(uint32_t index);
    bool PlacementUnchanged(const Entry& e) const;
    void Compact();
    void Candidates(const Bounds2D& bounds);
    bool Eligible(const Collider2D& c, LayerMask mask, bool includeTriggers, const Collider2D* exclude) const;
    static bool Test(const Entry& e, const QueryShape& shape);
    static bool TileOverlap(const TilemapCollider2D& tilemap, const QueryShape& shape);
    static SweepResult TileCast(const TilemapCollider2D& tilemap, const Quad2D& box, Vector2 direction,
                                float distance);

    std::vector<Entry> m_entries;     // registration order
    // One per entry, same index: the collider object's own link, kept apart and small because the
    // placement check reads all of them before each query. Empty for tilemaps and freed slots.
    std::vector<Link> m_watch;
    std::vector<uint32_t> m_tilemaps; // entry indices of the tilemap colliders, ascending
    size_t m_freeSlots = 0;
    BroadPhaseGrid m_grid;
    std::vector<uint32_t> m_candidates;
    std::vector<uint32_t> m_dirtyShapes;  // entries whose shape parameters changed
    uint64_t m_syncedStamp = 0;
    bool m_everSynced = false;
};

}  // namespace engine
