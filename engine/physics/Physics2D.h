#pragma once
// The 2D physics queries. There is no simulation: the game asks explicit questions (which colliders
// overlap this box or circle, contain this point, or stand in the way of this moving box) on the
// colliders that are active and enabled at that moment, with their placement at that moment.
//
// Layer masks select colliders by their object's layer (one bit per layer, see Layers.h); every
// query here finds trigger colliders too. Results come in registration order: the order in which
// the colliders last became active and enabled, which is what "the first collider" means. Touching
// is not overlapping (see Geometry2D.h). Main thread only.

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

// The nearest collider a cast meets: the distance travelled, the contact point and the collider's
// surface normal there, pointing back towards the cast shape. Empty (collider nullptr) on a miss.
struct CastHit2D {
    Collider2D* collider = nullptr;
    float distance = 0.0f;
    Vector2 point{};
    Vector2 normal{};

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // A box of `size` centred at `centre`, turned by `angle` degrees counter-clockwise.
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angle, LayerMask mask = Layers::k_all);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  LayerMask mask = Layers::k_all);
    // Fills `results` (cleared first) and returns the count, for callers that reuse one list.
    static size_t OverlapBoxAll(Vector2 centre, Vector2 size, float angle, LayerMask mask,
                                std::vector<Collider2D*>& results);

    static Collider2D* OverlapCircle(Vector2 centre, float radius, LayerMask mask = Layers::k_all);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, LayerMask mask = Layers::k_all);
    static size_t OverlapCircleAll(Vector2 centre, float radius, LayerMask mask, std::vector<Collider2D*>& results);

    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = Layers::k_all);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = Layers::k_all);

    // Moves a box of `size` centred at `origin` (turned by `angle` degrees) along `direction`
    // (normalised here; a zero direction meets nothing) over `distance` and returns the nearest
    // collider it meets; equal distances go to the earlier registered collider. A collider that the
    // box already overlaps or touches counts as met at distance 0 only when the movement goes
    // further into it, so an actor resting against a wall can still move away from it or along it.
    static CastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                             LayerMask mask = Layers::k_all);

    // Number of colliders that queries can find now (for diagnostics and tests).
    static size_t ColliderCount();

    // Wall-clock time spent inside the queries above while timing is on (off by default; the
    // benchmarks switch it on to report the share of a frame spent in physics). Main thread only.
    struct QueryTiming {
        uint64_t queries = 0;
        double seconds = 0.0;
    };
    static void SetQueryTiming(bool on);
    static QueryTiming QueryTimingTotals();
    static void ResetQueryTiming();
};

}  // namespace engine
