/*
 * Keeps colliders in a table of entries and answers overlap and cast queries in two steps: a broad
 * phase picks candidates by bounds, then exact shape tests decide. Moves and shape changes only
 * mark work, which Sync turns into fresh shapes and grid cells before the candidates are gathered.
 * An entry's index is also held by its collider, the grid, the tilemap list and the dirty list, so
 * Compact has to renumber them together. Transform watching uses a second table, addressed by
 * tokens, whose use counts decide how long a parent stays watched.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {

// The walk goes from the object up to its root, so a request on a parent counts for everything
// under it.
bool DestroyPending(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->IsDestroyRequested()) return true;
    return false;
}

// Cell index range [lo, hi] of a local coordinate interval, clamped to the grid's range so that
// wild bounds never overflow.
bool CellSpan(float lo, float hi, int32_t rangeMin, int32_t rangeMaxExclusive, int32_t& outLo, int32_t& outHi) {
    // Clamped while still float, because converting a float outside the range of int32_t is
    // undefined. With a range of 0 to 10, the interval 2.3 to 4.0 gives cells 2 to 4, and -5 to 20
    // gives 0 to 9.
    const float a = std::max(std::floor(lo), static_cast<float>(rangeMin));
    const float b = std::min(std::floor(hi), static_cast<float>(rangeMaxExclusive) - 1.0f);
    // The negated form also rejects NaN limits. An interval outside the range ends here too: 12 to
    // 15 against 0 to 10 gives a = 12 and b = 9.
    if (!(a <= b)) return false;
    outLo = static_cast<int32_t>(a);
    outHi = static_cast<int32_t>(b);
    return true;
}

// The bounds of a quad moved by `offset`, from the quad's own bounds. Exactly the bounds of the
// moved quad: rounding keeps the order of the sums, so the smallest corner stays the smallest.
Bounds2D Shifted(const Bounds2D& b, Vector2 offset) { return {b.min + offset, b.max + offset}; }

// The comparison is exact, so a matrix even slightly off takes the general transform in CellQuad.
bool IsPureTranslation(const Matrix2D& m) { return m.a == 1.0f && m.b == 0.0f && m.c == 0.0f && m.d == 1.0f; }

// World-space quad of one unit cell. With a translation of (10, 0), cell (3, 2) becomes the
// rectangle from (13, 2) to (14, 3) by plain sums.
Quad2D CellQuad(const Matrix2D& m, bool translationOnly, int32_t x, int32_t y) {
    const Vector2 lo{static_cast<float>(x), static_cast<float>(y)};
    const Vector2 hi{lo.x + 1.0f, lo.y + 1.0f};
    if (translationOnly) return Geometry2D::Rectangle({lo.x + m.tx, lo.y + m.ty}, {hi.x + m.tx, hi.y + m.ty});
    return Geometry2D::Transformed(m, Geometry2D::Rectangle(lo, hi));
}

// Serves box entries and single tile cells alike. Points arrive here for box entries only, since
// TileOverlap answers them from the cell index.
bool ShapeMeetsQuad(const QueryShape& shape, const Quad2D& q) {
    switch (shape.kind) {
    case QueryShape::Kind::Quad: return Geometry2D::Overlap(shape.quad, q);
    case QueryShape::Kind::Circle: return Geometry2D::Overlap(q, shape.circle);
    case QueryShape::Kind::Point: return Geometry2D::Contains(q, shape.point);
    }
    return false;
}

bool ShapeMeetsCircle(const QueryShape& shape, const Circle2D& c) {
    switch (shape.kind) {
    case QueryShape::Kind::Quad: return Geometry2D::Overlap(shape.quad, c);
    case QueryShape::Kind::Circle: return Geometry2D::Overlap(shape.circle, c);
    case QueryShape::Kind::Point: return Geometry2D::Contains(c, shape.point);
    }
    return false;
}

}  // namespace

QueryShape QueryShape::OfQuad(const Quad2D& q) {
    QueryShape s;
    s.kind = Kind::Quad;
    s.quad = q;
    s.bounds = Geometry2D::BoundsOf(q);
    return s;
}

QueryShape QueryShape::OfCircle(const Circle2D& c) {
    QueryShape s;
    s.kind = Kind::Circle;
    s.circle = c;
    s.bounds = Geometry2D::BoundsOf(c);
    return s;
}

QueryShape QueryShape::OfPoint(Vector2 p) {
    QueryShape s;
    s.kind = Kind::Point;
    s.point = p;
    // Bounds of zero size still find entries, as the grid counts touching edges.
    s.bounds = {p, p};
    return s;
}

namespace {
PhysicsWorld* g_currentWorld = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Throws before the assignment, so the existing world stays current. The destructor of a world
    // whose constructor threw does not run, so it cannot clear the pointer either.
    if (g_currentWorld) throw std::logic_error("engine::PhysicsWorld: only one physics world may exist at a time");
    g_currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty by now. Objects that outlive the world must neither tell it of their moves nor
    // leave it later, and a collider still here must not point into a dead world.
    for (Watched& w : m_watched)
        if (w.object) w.object->GetTransform().SetWatcher(WatchSlot::Physics, nullptr, 0);
    for (Entry& e : m_entries)
        if (e.collider) e.collider->m_worldIndex = Collider2D::k_notInWorld;
    g_currentWorld = nullptr;
}

PhysicsWorld& PhysicsWorld::Instance() {
    if (!g_currentWorld) throw std::logic_error("engine::Physics2D: the engine has no physics world (create it with engine::CreateEngine)");
    return *g_currentWorld;
}

void PhysicsWorld::Register(Collider2D& collider) {
    if (collider.IsInPhysicsWorld()) return;
    const auto index = static_cast<uint32_t>(m_entries.size());
    m_entries.push_back({});
    m_entries[index].collider = &collider;
    m_entries[index].kind = collider.Kind();
    collider.m_worldIndex = index;
    if (collider.Kind() == Collider2D::ShapeKind::Tilemap) {
        // A tilemap is neither watched nor put in the grid. Appending the newest index keeps this
        // list ascending, which the merge in Candidates relies on.
        m_tilemaps.push_back(index);
        return;
    }
    SceneObject& object = collider.GetObject();
    m_watched[Watch(object)].colliders.push_back(&collider);
    AddUsers(&object, 1);
    Refresh(index);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    if (!collider.IsInPhysicsWorld()) return;
    const uint32_t index = collider.m_worldIndex;
    collider.m_worldIndex = Collider2D::k_notInWorld;
    Entry& e = m_entries[index];
    // The entry stays as a hole. Closing it at once would shift the later entries, whose indices
    // are held elsewhere.
    e.collider = nullptr;
    m_grid.Remove(index);
    if (collider.Kind() == Collider2D::ShapeKind::Tilemap) {
        if (auto it = std::find(m_tilemaps.begin(), m_tilemaps.end(), index); it != m_tilemaps.end())
            m_tilemaps.erase(it);
    } else if (SceneObject& object = collider.GetObject(); Watches(object)) {
        auto& own = m_watched[object.GetTransform().WatchToken(WatchSlot::Physics)].colliders;
        // The order within this list carries no meaning, so the last element fills the gap.
        if (auto it = std::find(own.begin(), own.end(), &collider); it != own.end()) {
            *it = own.back();
            own.pop_back();
        }
        // Runs after the list edit, as it may free the record that the list belongs to.
        RemoveUsers(&object, 1);
    }
    // With 130 slots, 65 free ones are not yet a majority, but 66 are.
    ++m_freeSlots;
    // Pooled actors leave and join all the time; reclaim the slots once they are the majority.
    if (m_freeSlots > 64 && m_freeSlots * 2 > m_entries.size()) Compact();
}

// The collider must be in the world, as its index is used unchecked.
void PhysicsWorld::ShapeChanged(const Collider2D& collider) {
    Entry& e = m_entries[collider.m_worldIndex];
    if (e.shapeDirty) return;
    e.shapeDirty = true;
    m_dirtyShapes.push_back(collider.m_worldIndex);
}

// Closes the holes without changing registration order. Objects waiting in m_moved are listed by
// token, which stays valid here; their colliders may enter the new grid with old bounds, and the
// next Sync corrects them.
void PhysicsWorld::Compact() {
    // Pending shape changes name entries by their old index.
    for (uint32_t index : m_dirtyShapes) {
        Entry& e = m_entries[index];
        e.shapeDirty = false;
        if (e.collider && e.collider->Kind() != Collider2D::ShapeKind::Tilemap) Refresh(index);
    }
    m_dirtyShapes.clear();
    std::vector<Entry> live;
    live.reserve(m_entries.size() - m_freeSlots);
    for (Entry& e : m_entries)
        if (e.collider) live.push_back(std::move(e));
    m_entries = std::move(live);
    m_freeSlots = 0;
    // The grid's ids are the old indices, so it is refilled from the cached shapes. If slot 1 of
    // slots 0 to 3 was free, entry 2 is now 1 and entry 3 is now 2.
    m_grid.Clear();
    m_tilemaps.clear();
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        e.collider->m_worldIndex = i;
        if (e.kind == Collider2D::ShapeKind::Tilemap) m_tilemaps.push_back(i);
        else m_grid.Insert(i, e.shape.bounds);
    }
}

// Returns the token the object already has, or else takes a freed record before growing the table.
// Growth may reallocate m_watched, so no reference into it may be held across this call.
uint32_t PhysicsWorld::Watch(SceneObject& object) {
    Transform& t = object.GetTransform();
    if (t.Watcher(WatchSlot::Physics) == this) return t.WatchToken(WatchSlot::Physics);
    uint32_t token;
    if (!m_freeWatched.empty()) {
        token = m_freeWatched.back();
        m_freeWatched.pop_back();
    } else {
        token = static_cast<uint32_t>(m_watched.size());
        m_watched.emplace_back();
    }
    m_watched[token].object = &object;
    t.SetWatcher(WatchSlot::Physics, this, token);
    return token;
}

// Starts watching each parent not watched yet, since a move of any of them carries the collider
// along. A box on a child and a circle on its parent give the child 1 user and the parent 2.
void PhysicsWorld::AddUsers(SceneObject* from, uint32_t count) {
    for (SceneObject* o = from; o; o = o->Parent()) m_watched[Watch(*o)].users += count;
}

void PhysicsWorld::RemoveUsers(SceneObject* from, uint32_t count) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        // An unwatched object has no token to look up; the walk goes on above it.
        if (!Watches(*o)) continue;
        const uint32_t token = o->GetTransform().WatchToken(WatchSlot::Physics);
        Watched& w = m_watched[token];
        // Limited to what is there, because an unsigned count would wrap to a huge value and the
        // record would never be freed.
        w.users -= std::min(w.users, count);
        if (w.users == 0) {
            // Detached before the token is freed, so that a later move cannot report a token that
            // belongs to another object by then.
            o->GetTransform().SetWatcher(WatchSlot::Physics, nullptr, 0);
            Forget(token);
        }
    }
}

void PhysicsWorld::Forget(uint32_t token) {
    Watched& w = m_watched[token];
    w.object = nullptr;
    w.colliders.clear();
    w.users = 0;
    m_freeWatched.push_back(token);
}

// Only marks the object; however often it moves between two syncs, it is listed once.
void PhysicsWorld::TransformMoved(uint32_t token) {
    Watched& w = m_watched[token];
    if (w.moved) return;
    w.moved = true;
    m_moved.push_back(token);
}

void PhysicsWorld::TransformReparented(uint32_t token, SceneObject* oldParent) {
    SceneObject& object = *m_watched[token].object;
    // Copied out because AddUsers may grow m_watched and leave a reference dangling.
    const uint32_t users = m_watched[token].users;
    // The new chain first, so that parents shared by both chains stay watched throughout.
    AddUsers(object.Parent(), users);
    // A grandparent common to both chains goes from 3 users to 6 and back to 3; in the other order
    // it would reach 0 and lose its record.
    RemoveUsers(oldParent, users);
    // A new parent can change the world placement even where the local values stay the same.
    TransformMoved(token);
}

void PhysicsWorld::TransformDestroyed(uint32_t token) {
    // Colliders leave before their objects are freed, so this finds no collider left to forget.
    Forget(token);
}

// For boxes and circles only: a tilemap passed here would end up in the grid.
void PhysicsWorld::Refresh(uint32_t index) {
    Entry& e = m_entries[index];
    e.shape = ShapeOf(*e.collider);
    e.refreshedIn = m_syncs;
    m_grid.Update(index, e.shape.bounds);
}

void PhysicsWorld::RefreshBelow(const SceneObject& object) {
    // No watch means no box or circle at or below this object, so the whole branch is skipped.
    if (!Watches(object)) return;
    const Watched& w = m_watched[object.GetTransform().WatchToken(WatchSlot::Physics)];
    for (const Collider2D* c : w.colliders)
        if (m_entries[c->m_worldIndex].refreshedIn != m_syncs) Refresh(c->m_worldIndex);
    // With 3 users and 3 colliders of its own the object ends the walk; with 3 users and 1 of its
    // own, 2 are further down.
    if (w.users == w.colliders.size()) return;  // nothing below carries a collider
    for (size_t i = 0; i < object.ChildCount(); ++i) RefreshBelow(object.Child(i));
}

void PhysicsWorld::Sync() {
    for (uint32_t index : m_dirtyShapes) {
        Entry& e = m_entries[index];
        e.shapeDirty = false;
        // The collider may have left since it was listed. Slots are not reused before Compact, so
        // the index cannot mean another collider.
        if (e.collider && e.collider->Kind() != Collider2D::ShapeKind::Tilemap) Refresh(index);
    }
    m_dirtyShapes.clear();
    if (m_moved.empty()) return;
    // Each entry is refreshed once per sync, however many of its parents moved.
    ++m_syncs;
    // The raised number differs from every stamp given so far, so colliders that joined or changed
    // shape since the last sync are refreshed again if they also moved.
    for (uint32_t token : m_moved) {
        Watched& w = m_watched[token];
        // Cleared for freed records too, so that the token can be listed again.
        w.moved = false;
        if (w.object) RefreshBelow(*w.object);
    }
    m_moved.clear();
}

// The result lives in a member, so a query started while its list is being walked would overwrite
// it.
void PhysicsWorld::Candidates(const Bounds2D& bounds) {
    m_candidates.clear();
    // The grid reports the boxes and circles whose cached bounds meet `bounds`, in registration
    // order (the order of the entries); the tilemaps, never in the grid, are merged in.
    m_grid.Query(bounds, m_candidates);
    // Tilemaps join whatever their position, and the cell tests reject those out of reach. Both
    // lists ascend, so 1, 4 and 2 merge to 1, 2, 4.
    if (m_tilemaps.empty()) return;
    m_merged.clear();
    std::merge(m_candidates.begin(), m_candidates.end(), m_tilemaps.begin(), m_tilemaps.end(),
               std::back_inserter(m_merged));
    m_candidates.swap(m_merged);
}

bool PhysicsWorld::Eligible(const Collider2D& c, LayerMask mask, bool includeTriggers, const Collider2D* exclude) const {
    // The simple comparisons come first; the walk up the parents is left for colliders that pass
    // them.
    if (&c == exclude) return false;
    if (!includeTriggers && c.IsTrigger()) return false;
    const SceneObject& o = c.GetObject();
    if ((Layers::Bit(o.Layer()) & mask) == 0) return false;
    // Destruction waits for the end of the frame; a doomed collider is gone for queries at once.
    return !c.IsDestroyRequested() && !DestroyPending(o);
}

bool PhysicsWorld::Test(const Entry& e, const QueryShape& shape) {
    switch (e.kind) {
    case Collider2D::ShapeKind::Tilemap:
        // A tilemap entry's cached shape is never filled, so the test goes to the live grid.
        return TileOverlap(static_cast<const TilemapCollider2D&>(*e.collider), shape);
    case Collider2D::ShapeKind::Box: return ShapeMeetsQuad(shape, e.shape.quad);
    case Collider2D::ShapeKind::Circle: return ShapeMeetsCircle(shape, e.shape.circle);
    }
    return false;
}

// Appends to `out` without clearing it. Sync has to precede Candidates, which reads the cached
// bounds.
void PhysicsWorld::Overlap(const QueryShape& shape, LayerMask mask, bool includeTriggers, const Collider2D* exclude,
                           bool firstOnly, std::vector<Collider2D*>& out) {
    Sync();
    Candidates(shape.bounds);
    for (uint32_t index : m_candidates) {
        const Entry& e = m_entries[index];
        if (!Eligible(*e.collider, mask, includeTriggers, exclude) || !Test(e, shape)) continue;
        out.push_back(e.collider);
        if (firstOnly) return;
    }
}

void PhysicsWorld::OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out) {
    if (collider.Kind() != Collider2D::ShapeKind::Tilemap) {
        // The shape comes from the collider's present placement and not from an entry, so the
        // collider need not be in the world.
        Overlap(ShapeOf(collider), Layers::k_all, false, &collider, false, out);
        return;
    }
    // A tilemap tests every other shape against its cells; tilemaps do not meet each other.
    const auto& tilemap = static_cast<const TilemapCollider2D&>(collider);
    Sync();
    // A missing or empty grid shrinks these bounds to a point, and TileOverlap then turns down
    // each candidate.
    Candidates(BoundsOf(collider));
    for (uint32_t index : m_candidates) {
        const Entry& e = m_entries[index];
        if (e.kind == Collider2D::ShapeKind::Tilemap) continue;
        if (!Eligible(*e.collider, Layers::k_all, false, &collider) || !TileOverlap(tilemap, e.shape)) continue;
        out.push_back(e.collider);
    }
}

CastHit2D PhysicsWorld::BoxCast(const Quad2D& box, Vector2 direction, float distance, LayerMask mask) {
    Sync();
    const Bounds2D start = Geometry2D::BoundsOf(box);
    // The box slides straight without turning, so the union of its first and last bounds covers
    // every position between. A unit box at the origin cast 4 along (1, 0) covers x from 0 to 5.
    const Bounds2D swept = Bounds2D::Union(start, Shifted(start, direction * distance));
    Candidates(swept);
    CastHit2D best;
    // Candidates come in registration order, not by distance, so the loop cannot stop at the first
    // hit.
    for (uint32_t index : m_candidates) {
        const Entry& e = m_entries[index];
        // Triggers can be hit here, unlike in OverlapCollider.
        if (!Eligible(*e.collider, mask, true, nullptr)) continue;
        SweepResult r;
        switch (e.kind) {
        case Collider2D::ShapeKind::Tilemap:
            r = TileCast(static_cast<const TilemapCollider2D&>(*e.collider), box, direction, distance);
            break;
        case Collider2D::ShapeKind::Box: r = Geometry2D::Cast(box, direction, distance, e.shape.quad); break;
        case Collider2D::ShapeKind::Circle: r = Geometry2D::Cast(box, direction, distance, e.shape.circle); break;
        }
        // Strictly nearer only: on equal distances the earlier registered collider stays.
        if (r.hit && (!best || r.distance < best.distance)) best = {e.collider, r.distance, r.point, r.normal};
    }
    return best;
}

QueryShape PhysicsWorld::ShapeOf(const Collider2D& collider) {
    switch (collider.Kind()) {
    case Collider2D::ShapeKind::Box: return QueryShape::OfQuad(static_cast<const BoxCollider2D&>(collider).WorldShape());
    case Collider2D::ShapeKind::Circle:
        return QueryShape::OfCircle(static_cast<const CircleCollider2D&>(collider).WorldShape());
    case Collider2D::ShapeKind::Tilemap: break;
    }
    // A tilemap yields just the outline of its cell range, gaps included; exact answers need
    // TileOverlap or TileCast.
    const auto& tilemap = static_cast<const TilemapCollider2D&>(collider);
    const ITileGrid* grid = tilemap.Grid();
    const Vector2 origin = tilemap.GetTransform().Position().XY();
    if (!grid || grid->CellBounds().IsEmpty()) return QueryShape::OfQuad(Geometry2D::Rectangle(origin, origin));
    const CellRange range = grid->CellBounds();
    // The range's max is exclusive: cells 0 to 2 have max 3, which is also the far edge of cell 2.
    const Quad2D local = Geometry2D::Rectangle(range.min.ToVector2(), range.max.ToVector2());
    return QueryShape::OfQuad(Geometry2D::Transformed(tilemap.GetTransform().LocalToWorldMatrix(), local));
}

Bounds2D PhysicsWorld::BoundsOf(const Collider2D& collider) { return ShapeOf(collider).bounds; }

// Reads the present placement directly, with no Sync and no filter for layer, trigger or pending
// destruction.
bool PhysicsWorld::Contains(const Collider2D& collider, Vector2 point) {
    if (collider.Kind() == Collider2D::ShapeKind::Tilemap)
        return TileOverlap(static_cast<const TilemapCollider2D&>(collider), QueryShape::OfPoint(point));
    const QueryShape shape = ShapeOf(collider);
    return shape.kind == QueryShape::Kind::Quad ? Geometry2D::Contains(shape.quad, point)
                                                : Geometry2D::Contains(shape.circle, point);
}

bool PhysicsWorld::TileOverlap(const TilemapCollider2D& tilemap, const QueryShape& shape) {
    const ITileGrid* grid = tilemap.Grid();
    if (!grid) return false;
    const CellRange range = grid->CellBounds();
    if (range.IsEmpty()) return false;
    const Matrix2D m = tilemap.GetTransform().LocalToWorldMatrix();
    if (m.Determinant() == 0.0f) return false;  // a grid scaled to nothing has no area
    // Taken after the determinant test, as a singular matrix has no inverse. It leads into cell
    // space, where each cell is one unit wide.
    const Matrix2D inverse = m.Inverse();

    if (shape.kind == QueryShape::Kind::Point) {
        // Rounds down, not towards zero: local x = -0.5 lies in cell -1. A point on a shared edge
        // belongs to the higher cell alone.
        const Vector2Int cell = Vector2Int::FloorToInt(inverse.MultiplyPoint(shape.point));
        return range.Contains(cell) && grid->HasTile(cell);
    }
    // Under rotation these bounds can be larger than the shape, so the cells below them are only
    // possible hits and each painted one is tested exactly.
    const Bounds2D local = Geometry2D::TransformBounds(inverse, shape.bounds);
    int32_t x0, x1, y0, y1;
    if (!CellSpan(local.min.x, local.max.x, range.min.x, range.max.x, x0, x1) ||
        !CellSpan(local.min.y, local.max.y, range.min.y, range.max.y, y0, y1))
        return false;
    const bool translationOnly = IsPureTranslation(m);
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (grid->HasTile({x, y}) && ShapeMeetsQuad(shape, CellQuad(m, translationOnly, x, y))) return true;
    return false;
}

SweepResult PhysicsWorld::TileCast(const TilemapCollider2D& tilemap, const Quad2D& box, Vector2 direction,
                                   float distance) {
    const ITileGrid* grid = tilemap.Grid();
    if (!grid) return {};
    const CellRange range = grid->CellBounds();
    if (range.IsEmpty()) return {};
    const Matrix2D m = tilemap.GetTransform().LocalToWorldMatrix();
    if (m.Determinant() == 0.0f) return {};
    const Matrix2D inverse = m.Inverse();
    const bool translationOnly = IsPureTranslation(m);

    // A long cast goes in pieces about the box's size: once a hit lies within the pieces covered so
    // far, no cell beyond them can be met earlier.
    const Bounds2D start = Geometry2D::BoundsOf(box);
    // A 2 x 1 box gives pieces of 2, so a cast of 10 takes 5 steps. The lower limit of 1 keeps a
    // tiny box from causing a flood of pieces.
    const float piece = std::max({1.0f, start.Size().x, start.Size().y});
    // At least one piece, so a cast of distance 0 still tests the start. Beyond the upper limit
    // the pieces grow longer instead of more numerous.
    const int pieces = static_cast<int>(std::clamp(std::ceil(distance / piece), 1.0f, 65536.0f));
    const float step = distance / static_cast<float>(pieces);
    constexpr float k_margin = 1e-3f;  // cells touching the box at the start count
    SweepResult best;
    for (int k = 0; k < pieces; ++k) {
        const float t0 = step * static_cast<float>(k);
        // The last piece ends exactly at `distance`, which the product could miss through
        // rounding.
        const float t1 = k + 1 == pieces ? distance : step * static_cast<float>(k + 1);
        const Bounds2D swept = Bounds2D::Union(Shifted(start, direction * t0), Shifted(start, direction * t1));
        const Bounds2D local = Geometry2D::TransformBounds(inverse, swept);
        int32_t x0, x1, y0, y1;
        // With the margin, a box ending at local x = 2.9995 also takes in column 3, because 3.0005
        // rounds down to 3.
        if (CellSpan(local.min.x - k_margin, local.max.x + k_margin, range.min.x, range.max.x, x0, x1) &&
            CellSpan(local.min.y - k_margin, local.max.y + k_margin, range.min.y, range.max.y, y0, y1)) {
            for (int32_t x = x0; x <= x1; ++x)
                for (int32_t y = y0; y <= y1; ++y) {
                    if (!grid->HasTile({x, y})) continue;
                    // Casts from the original start over the full distance, so results from
                    // different pieces compare directly. A cell under two pieces is merely cast
                    // twice.
                    const SweepResult r = Geometry2D::Cast(box, direction, distance, CellQuad(m, translationOnly, x, y));
                    if (r.hit && (!best.hit || r.distance < best.distance)) best = r;
                }
        }
        // A hit beyond t1 may still be beaten by a cell of the next piece: with pieces of 2, a hit
        // at 2.5 found in the first waits for the second.
        if (best.hit && best.distance <= t1) break;
    }
    return best;
}

}  // namespace engine
