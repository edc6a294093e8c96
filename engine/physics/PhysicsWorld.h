#pragma once
// The physics world behind Physics2D and the colliders (engine internal: game code uses Physics2D
// and the collider components). It holds one entry per collider that is active and enabled, in
// registration order, and answers every query in that order.
//
// Freshness: the world watches the transform of every box and circle collider's object and of each
// of its parents. A placement change of a watched transform (local position, rotation, scale or
// parent) lists that object as moved, and a shape parameter change lists its entry; the next query
// first refreshes the cached world shape and broad-phase cells of just the listed entries and of
// the colliders below the listed objects. Joining refreshes an entry at once and leaving drops it,
// so queries with nothing changed in between cost no more than their candidates, and one move
// costs the colliders it carries. Tilemaps are never cached: they are answered from the grid
// itself, cell by cell under each query.
//
// The world is one of the Engine's modules: the Engine builds it, Instance() reaches it while it
// lives, and every collider has left it (with its scene) before it dies.

#include "engine/core/EngineModule.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/internal/BroadPhaseGrid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <cstdint>
#include <vector>

namespace engine {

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

class PhysicsWorld final : public EngineModule, private TransformWatcher {
public:
    PhysicsWorld();  // becomes the current world; std::logic_error when one exists
    ~PhysicsWorld() override;
    // The current world; std::logic_error when the running engine has none.
    static PhysicsWorld& Instance();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    size_t Count() const { return m_entries.size() - m_freeSlots; }
    // A collider in the world changed a shape parameter (size, offset, radius).
    void ShapeChanged(const Collider2D& collider);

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
    struct Entry {
        Collider2D* collider = nullptr;  // nullptr: a slot freed by a collider that left
        Collider2D::ShapeKind kind = Collider2D::ShapeKind::Box;  // the collider's, read without it
        QueryShape shape{};
        uint64_t refreshedIn = 0;        // the sync that last refreshed it
        bool shapeDirty = false;         // listed in m_dirtyShapes
    };
    // One per watched object: the object of a box or circle collider in the world, or a parent of
    // one. Its token is its index.
    struct Watched {
        SceneObject* object = nullptr;       // nullptr: a free record
        std::vector<Collider2D*> colliders;  // the box and circle colliders in the world on the object
        uint32_t users = 0;                  // such colliders on the object and below it
        // Listed in m_moved. A record freed while listed stays listed (and keeps this set) until
        // the next sync, even if a new object takes it meanwhile: a spare refresh, never a stale one.
        bool moved = false;
    };

    void Sync();
    void Refresh(uint32_t index);
    void RefreshBelow(const SceneObject& object);
    void Compact();
    void Candidates(const Bounds2D& bounds);
    bool Eligible(const Collider2D& c, LayerMask mask, bool includeTriggers, const Collider2D* exclude) const;
    static bool Test(const Entry& e, const QueryShape& shape);
    static bool TileOverlap(const TilemapCollider2D& tilemap, const QueryShape& shape);
    static SweepResult TileCast(const TilemapCollider2D& tilemap, const Quad2D& box, Vector2 direction,
                                float distance);

    bool Watches(const SceneObject& object) const { return object.GetTransform().Watcher(WatchSlot::Physics) == this; }
    uint32_t Watch(SceneObject& object);
    // Counts `count` more (fewer) colliders on `from` and on each of its parents.
    void AddUsers(SceneObject* from, uint32_t count);
    void RemoveUsers(SceneObject* from, uint32_t count);
    void Forget(uint32_t token);
    void TransformMoved(uint32_t token) override;
    void TransformReparented(uint32_t token, SceneObject* oldParent) override;
    void TransformDestroyed(uint32_t token) override;

    std::vector<Entry> m_entries;     // registration order
    std::vector<uint32_t> m_tilemaps; // entry indices of the tilemap colliders, ascending
    size_t m_freeSlots = 0;
    BroadPhaseGrid m_grid;
    std::vector<uint32_t> m_candidates;
    std::vector<uint32_t> m_merged;       // scratch for merging the tilemaps into the candidates
    std::vector<uint32_t> m_dirtyShapes;  // entries whose shape parameters changed
    std::vector<Watched> m_watched;
    std::vector<uint32_t> m_freeWatched;
    std::vector<uint32_t> m_moved;        // tokens of the objects moved since the last sync
    uint64_t m_syncs = 0;
};

}  // namespace engine
