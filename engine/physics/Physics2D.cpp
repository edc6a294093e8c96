/*
 * Turns each query's plain parameters into a world-space shape and passes it to the PhysicsWorld
 * singleton, which does the searching. Overlap and point queries funnel through First or All,
 * while BoxCast cleans its direction and distance before calling the world itself. These three
 * places hold a QueryTimer, so a public call is counted once. The timing flag, the totals and
 * First's scratch list are shared without locks, which ties everything here to one thread.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

// Casts farther than this are cut to it: an endless cast would only turn the arithmetic into
// infinities.
constexpr float k_maxCastDistance = 1e6f;

bool g_timing = false;
Physics2D::QueryTiming g_totals;

// Adds the query's duration to the totals while timing is on.
class QueryTimer {
public:
    // The flag is copied so that start and end of one query agree: the destructor never reads an
    // m_start that was not set, even if timing is switched meanwhile.
    QueryTimer() : m_on(g_timing) {
        if (m_on) m_start = std::chrono::steady_clock::now();
    }
    ~QueryTimer() {
        if (!m_on) return;
        ++g_totals.queries;
        g_totals.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    QueryTimer(const QueryTimer&) = delete;
    QueryTimer& operator=(const QueryTimer&) = delete;

private:
    bool m_on;
    std::chrono::steady_clock::time_point m_start;
};

Collider2D* First(const QueryShape& shape, LayerMask mask) {
    const QueryTimer timer;
    // Being static, the list keeps its capacity between calls, so repeated queries seldom
    // allocate. It must be cleared each time, or front() could return a collider from an earlier
    // query.
    static std::vector<Collider2D*> found;  // main thread only
    found.clear();
    PhysicsWorld::Instance().Overlap(shape, mask, true, nullptr, true, found);
    return found.empty() ? nullptr : found.front();
}

size_t All(const QueryShape& shape, LayerMask mask, std::vector<Collider2D*>& results) {
    const QueryTimer timer;
    results.clear();
    PhysicsWorld::Instance().Overlap(shape, mask, true, nullptr, false, results);
    return results.size();
}

QueryShape BoxShape(Vector2 centre, Vector2 size, float angle) {
    return QueryShape::OfQuad(Geometry2D::Box(centre, size, angle));
}

QueryShape CircleShape(Vector2 centre, float radius) {
    // A negative radius becomes 0 here, the same rule CircleCollider2D applies to its own radius.
    return QueryShape::OfCircle({centre, std::max(radius, 0.0f)});
}

}  // namespace

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask mask) {
    return First(BoxShape(centre, size, angle), mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, LayerMask mask) {
    std::vector<Collider2D*> results;
    All(BoxShape(centre, size, angle), mask, results);
    return results;
}

size_t Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, LayerMask mask,
                                std::vector<Collider2D*>& results) {
    return All(BoxShape(centre, size, angle), mask, results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, LayerMask mask) {
    return First(CircleShape(centre, radius), mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, LayerMask mask) {
    std::vector<Collider2D*> results;
    All(CircleShape(centre, radius), mask, results);
    return results;
}

size_t Physics2D::OverlapCircleAll(Vector2 centre, float radius, LayerMask mask, std::vector<Collider2D*>& results) {
    return All(CircleShape(centre, radius), mask, results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) { return First(QueryShape::OfPoint(point), mask); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    std::vector<Collider2D*> results;
    All(QueryShape::OfPoint(point), mask, results);
    return results;
}

CastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                             LayerMask mask) {
    // Starts before the argument checks, so a cast rejected below still counts as a query while
    // timing is on.
    const QueryTimer timer;
    const Vector2 unit = direction.Normalized();
    // NaN has to be caught here because std::clamp would pass it through unchanged.
    if (unit.SqrMagnitude() == 0.0f || std::isnan(distance)) return {};
    // A negative distance becomes 0 and an infinite one becomes 1e6, so the world gets a finite,
    // non-negative reach.
    const float reach = std::clamp(distance, 0.0f, k_maxCastDistance);
    return PhysicsWorld::Instance().BoxCast(Geometry2D::Box(origin, size, angle), unit, reach, mask);
}

size_t Physics2D::ColliderCount() { return PhysicsWorld::Instance().Count(); }

void Physics2D::SetQueryTiming(bool on) { g_timing = on; }
Physics2D::QueryTiming Physics2D::QueryTimingTotals() { return g_totals; }
// Clears the totals only; timing stays on or off as it was.
void Physics2D::ResetQueryTiming() { g_totals = {}; }

}  // namespace engine
