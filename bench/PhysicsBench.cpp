// The physics queries the game leans on, next to the closest Box2D 2.4 equivalents on the same
// shapes and the same queries, in the same run. One iteration is one query, so the reported time
// is the time per query.
//
//   CircleOverlap: circle overlaps (radius 2, the magnet's and the separation's size) among 2,000
//     turned boxes scattered over 200 x 200 units. Box2D: static bodies, b2World::QueryAABB on the
//     circle's bounds, then b2TestOverlap(circle, box) on each candidate. Box2D's polygons carry a
//     skin of 0.01 and count touching as overlap, so it finds a few more boxes.
//   CircleOverlap/AfterMove: the same, with one box moved before every query, as the game does
//     (movers move, then query). Ours then refreshes the moved box before the query;
//     Box2D moves the body with SetTransform, which updates its broad phase.
//   BoxCast: a 0.8 x 0.8 box cast over a 256 x 256 tile grid with every cell solid at random with
//     probability one half, short and axis-aligned as the movers cast (0.6 units), and long in any
//     direction (8 units). Box2D has no world shape cast in 2.4: b2World::QueryAABB on the swept
//     bounds, then b2ShapeCast against each candidate cell box, keeping the smallest fraction.
//     b2ShapeCast reports nothing for a box that starts inside a cell, where ours applies the
//     start-overlap rule, so the hit counts differ a little.
//   Movers: 1,000 circle colliders (radius 0.4) wandering over a 256 x 256 tile grid whose cells are
//     solid with probability 0.3; each frame every circle moves a step, then runs one circle
//     overlap (radius 1, every layer: walls and the other circles) and one box cast (0.8 x 0.8,
//     0.6 units along its heading, walls only). One iteration is one frame. Box2D: kinematic
//     circle bodies moved with SetTransform, the cells as static boxes, the overlap as
//     b2World::QueryAABB plus b2TestOverlap, the cast as QueryAABB on the swept bounds plus
//     b2ShapeCast against the wall cells. Box2D runs first; ours then prints its time over
//     Box2D's as "vs_box2d". The counts differ by design: Box2D reports each wall cell a circle
//     meets where ours reports the tilemap once, and its cast misses the cells a box starts in.

#include "engine/app/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITileGrid.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int k_boxCount = 2000;
constexpr float k_field = 200.0f;
constexpr float k_circleRadius = 2.0f;
constexpr int k_gridSize = 256;
constexpr float k_castBox = 0.8f;
constexpr size_t k_queryCount = 4096;  // queries cycled through, drawn up front

struct BoxSpec {
    engine::Vector2 centre;
    engine::Vector2 size;
    float angle;
};

std::vector<BoxSpec> ScatteredBoxes() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0.0f, k_field), side(0.5f, 1.5f), turn(0.0f, 90.0f);
    std::vector<BoxSpec> boxes(k_boxCount);
    for (auto& b : boxes) b = {{pos(rng), pos(rng)}, {side(rng), side(rng)}, turn(rng)};
    return boxes;
}

std::vector<engine::Vector2> CircleCentres() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(0.0f, k_field);
    std::vector<engine::Vector2> centres(k_queryCount);
    for (auto& c : centres) c = {pos(rng), pos(rng)};
    return centres;
}

// A square tile grid whose cells are solid with the given chance, the same for the same seed.
std::vector<uint8_t> RandomCells(uint32_t seed = 3, double solidChance = 0.5) {
    std::mt19937 rng(seed);
    std::bernoulli_distribution solid(solidChance);
    std::vector<uint8_t> cells(k_gridSize * k_gridSize);
    for (auto& c : cells) c = solid(rng) ? 1 : 0;
    return cells;
}

struct CastSpec {
    engine::Vector2 origin;
    engine::Vector2 direction;
    float distance;
};

std::vector<CastSpec> Casts(bool longCasts) {
    std::mt19937 rng(longCasts ? 5 : 9);
    std::uniform_real_distribution<float> pos(8.0f, k_gridSize - 8.0f), angle(0.0f, 2.0f * engine::k_pi);
    std::uniform_int_distribution<int> axis(0, 3);
    std::vector<CastSpec> casts(k_queryCount);
    for (auto& c : casts) {
        c.origin = {pos(rng), pos(rng)};
        if (longCasts) {
            const float a = angle(rng);
            c.direction = {std::cos(a), std::sin(a)};
            c.distance = 8.0f;
        } else {
            static constexpr engine::Vector2 k_axes[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
            c.direction = k_axes[axis(rng)];
            c.distance = 0.6f;
        }
    }
    return casts;
}

// The tile grid the benchmark paints: a flat array, as the game's layers are.
class BenchTileGrid : public engine::Component, public engine::ITileGrid {
public:
    std::vector<uint8_t> Cells;
    bool HasTile(engine::Vector2Int c) const override { return Cells[c.x + c.y * k_gridSize] != 0; }
    engine::CellRange CellBounds() const override { return {{0, 0}, {k_gridSize, k_gridSize}}; }
};

void CircleOverlapOrvane(benchmark::State& state, bool moveOne) {
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Scene& scene = engine::SceneManager::CreateScene("Bench");
    std::vector<engine::Transform*> boxes;
    for (const BoxSpec& b : ScatteredBoxes()) {
        engine::SceneObject& o = scene.CreateObject("Box");
        o.GetTransform().SetPosition({b.centre.x, b.centre.y, 0.0f});
        o.GetTransform().SetRotation(b.angle);
        o.AddComponent<engine::BoxCollider2D>().SetSize(b.size);
        boxes.push_back(&o.GetTransform());
    }
    const auto centres = CircleCentres();
    std::vector<engine::Collider2D*> found;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const engine::Vector2 c = centres[i++ % k_queryCount];
        if (moveOne) boxes[i % k_boxCount]->SetPosition({c.y, c.x, 0.0f});
        hits += engine::Physics2D::OverlapCircleAll(c, k_circleRadius, engine::Layers::k_all, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// Box2D's side of a circle overlap: the fixtures in the query's box that the circle placed at `at`
// really overlaps.
struct Box2DOverlap : b2QueryCallback {
    b2CircleShape circle;
    b2Transform at;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) found.push_back(f);
        return true;
    }
};

void CircleOverlapBox2D(benchmark::State& state, bool moveOne) {
    b2World world(b2Vec2(0.0f, 0.0f));
    std::vector<b2Body*> bodies;
    for (const BoxSpec& b : ScatteredBoxes()) {
        b2BodyDef def;
        def.position.Set(b.centre.x, b.centre.y);
        def.angle = b.angle * engine::k_deg2Rad;
        b2PolygonShape shape;
        shape.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f);
        bodies.push_back(world.CreateBody(&def));
        bodies.back()->CreateFixture(&shape, 0.0f);
    }
    Box2DOverlap query;
    query.circle.m_radius = k_circleRadius;
    const auto centres = CircleCentres();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const engine::Vector2 c = centres[i++ % k_queryCount];
        if (moveOne) {
            b2Body* body = bodies[i % k_boxCount];
            body->SetTransform(b2Vec2(c.y, c.x), body->GetAngle());
        }
        query.found.clear();
        query.at.Set(b2Vec2(c.x, c.y), 0.0f);
        b2AABB box;
        box.lowerBound.Set(c.x - k_circleRadius, c.y - k_circleRadius);
        box.upperBound.Set(c.x + k_circleRadius, c.y + k_circleRadius);
        world.QueryAABB(&query, box);
        hits += query.found.size();
        benchmark::DoNotOptimize(query.found.data());
    }
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BoxCastOrvane(benchmark::State& state, bool longCasts) {
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Scene& scene = engine::SceneManager::CreateScene("Bench");
    engine::SceneObject& o = scene.CreateObject("Walls");
    o.AddComponent<BenchTileGrid>().Cells = RandomCells();
    o.AddComponent<engine::TilemapCollider2D>();
    const auto casts = Casts(longCasts);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const CastSpec& c = casts[i++ % k_queryCount];
        const auto hit = engine::Physics2D::BoxCast(c.origin, {k_castBox, k_castBox}, 0.0f, c.direction, c.distance);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// Box2D's side of a box cast: every fixture in the query's box whose category is listed is swept
// against, keeping the nearest hit.
struct Box2DCast : b2QueryCallback {
    b2ShapeCastInput input;
    uint16 categories = 0xFFFF;
    float best = 1.0f;
    bool hit = false;
    bool ReportFixture(b2Fixture* f) override {
        if ((f->GetFilterData().categoryBits & categories) == 0) return true;
        input.proxyA.Set(f->GetShape(), 0);
        input.transformA = f->GetBody()->GetTransform();
        b2ShapeCastOutput out;
        if (b2ShapeCast(&out, &input) && out.lambda < best) {
            best = out.lambda;
            hit = true;
        }
        return true;
    }
};

void BoxCastBox2D(benchmark::State& state, bool longCasts) {
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    b2Body* walls = world.CreateBody(&def);
    const auto cells = RandomCells();
    for (int y = 0; y < k_gridSize; ++y)
        for (int x = 0; x < k_gridSize; ++x) {
            if (!cells[x + y * k_gridSize]) continue;
            b2PolygonShape cell;
            cell.SetAsBox(0.5f, 0.5f, b2Vec2(x + 0.5f, y + 0.5f), 0.0f);
            walls->CreateFixture(&cell, 0.0f);
        }
    Box2DCast query;
    b2PolygonShape mover;
    mover.SetAsBox(k_castBox * 0.5f, k_castBox * 0.5f);
    const auto casts = Casts(longCasts);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const CastSpec& c = casts[i++ % k_queryCount];
        const b2Vec2 travel(c.direction.x * c.distance, c.direction.y * c.distance);
        query.input.proxyB.Set(&mover, 0);
        query.input.transformB.Set(b2Vec2(c.origin.x, c.origin.y), 0.0f);
        query.input.translationB = travel;
        query.best = 1.0f;
        query.hit = false;
        const float h = k_castBox * 0.5f;
        b2AABB swept;
        swept.lowerBound.Set(std::min(c.origin.x, c.origin.x + travel.x) - h, std::min(c.origin.y, c.origin.y + travel.y) - h);
        swept.upperBound.Set(std::max(c.origin.x, c.origin.x + travel.x) + h, std::max(c.origin.y, c.origin.y + travel.y) + h);
        world.QueryAABB(&query, swept);
        hits += query.hit ? 1 : 0;
        benchmark::DoNotOptimize(query.best);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

constexpr int k_moverCount = 1000;
constexpr float k_moverRadius = 0.4f;
constexpr float k_moverStep = 0.05f;
constexpr float k_moverReach = 1.0f;
constexpr float k_moverCast = 0.6f;
constexpr int k_moverWallLayer = 2;
constexpr int k_moverLayer = 3;
constexpr uint16_t k_wallCategory = 1;
constexpr uint16_t k_moverCategory = 2;

std::vector<uint8_t> MoverCells() { return RandomCells(13, 0.3); }

// Where each mover starts and which way it heads; both sides replay the same walk.
struct Walk {
    std::vector<engine::Vector2> positions;
    std::vector<engine::Vector2> headings;

    Walk() {
        std::mt19937 rng(21);
        std::uniform_real_distribution<float> pos(8.0f, k_gridSize - 8.0f), angle(0.0f, 2.0f * engine::k_pi);
        for (int i = 0; i < k_moverCount; ++i) {
            positions.push_back({pos(rng), pos(rng)});
            const float a = angle(rng);
            headings.push_back({std::cos(a), std::sin(a)});
        }
    }
    // One step; a mover turns back at the edges of the field.
    engine::Vector2 Step(int i) {
        engine::Vector2& p = positions[i];
        engine::Vector2& h = headings[i];
        p += h * k_moverStep;
        if (p.x < 8.0f || p.x > k_gridSize - 8.0f) h.x = -h.x;
        if (p.y < 8.0f || p.y > k_gridSize - 8.0f) h.y = -h.y;
        return p;
    }
};

// Seconds per iteration of the last run of each side, for the ratio.
double g_moversBox2DSeconds = 0.0;

double SecondsPerIteration(std::chrono::steady_clock::time_point start, const benchmark::State& state) {
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    return state.iterations() ? d.count() / static_cast<double>(state.iterations()) : 0.0;
}

void MoversOrvane(benchmark::State& state) {
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Scene& scene = engine::SceneManager::CreateScene("Bench");
    engine::SceneObject& walls = scene.CreateObject("Walls");
    walls.SetLayer(k_moverWallLayer);
    walls.AddComponent<BenchTileGrid>().Cells = MoverCells();
    walls.AddComponent<engine::TilemapCollider2D>();
    Walk walk;
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < k_moverCount; ++i) {
        engine::SceneObject& o = scene.CreateObject("Mover");
        o.SetLayer(k_moverLayer);
        o.GetTransform().SetPosition({walk.positions[i].x, walk.positions[i].y, 0.0f});
        o.AddComponent<engine::CircleCollider2D>().SetRadius(k_moverRadius);
        movers.push_back(&o.GetTransform());
    }
    const engine::LayerMask wallMask = engine::Layers::Bit(k_moverWallLayer);
    std::vector<engine::Collider2D*> found;
    size_t overlaps = 0, hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < k_moverCount; ++i) {
            const engine::Vector2 p = walk.Step(i);
            movers[i]->SetPosition({p.x, p.y, 0.0f});
            overlaps += engine::Physics2D::OverlapCircleAll(p, k_moverReach, engine::Layers::k_all, found);
            const auto hit = engine::Physics2D::BoxCast(p, {k_castBox, k_castBox}, 0.0f, walk.headings[i],
                                                        k_moverCast, wallMask);
            hits += hit ? 1 : 0;
            benchmark::DoNotOptimize(found.data());
        }
    }
    const double seconds = SecondsPerIteration(start, state);
    const double queries = static_cast<double>(state.iterations()) * k_moverCount;
    state.counters["overlaps_per_query"] = static_cast<double>(overlaps) / queries;
    state.counters["cast_hit_ratio"] = static_cast<double>(hits) / queries;
    if (g_moversBox2DSeconds > 0.0) state.counters["vs_box2d"] = seconds / g_moversBox2DSeconds;
}

void MoversBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef wallDef;
    b2Body* walls = world.CreateBody(&wallDef);
    const auto cells = MoverCells();
    for (int y = 0; y < k_gridSize; ++y)
        for (int x = 0; x < k_gridSize; ++x) {
            if (!cells[x + y * k_gridSize]) continue;
            b2PolygonShape cell;
            cell.SetAsBox(0.5f, 0.5f, b2Vec2(x + 0.5f, y + 0.5f), 0.0f);
            b2FixtureDef fixture;
            fixture.shape = &cell;
            fixture.filter.categoryBits = k_wallCategory;
            walls->CreateFixture(&fixture);
        }
    Walk walk;
    std::vector<b2Body*> bodies;
    b2CircleShape circle;
    circle.m_radius = k_moverRadius;
    for (int i = 0; i < k_moverCount; ++i) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(walk.positions[i].x, walk.positions[i].y);
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.filter.categoryBits = k_moverCategory;
        bodies.push_back(world.CreateBody(&def));
        bodies.back()->CreateFixture(&fixture);
    }
    Box2DOverlap overlap;
    overlap.circle.m_radius = k_moverReach;
    Box2DCast cast;
    cast.categories = k_wallCategory;
    b2PolygonShape box;
    box.SetAsBox(k_castBox * 0.5f, k_castBox * 0.5f);
    size_t overlaps = 0, hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < k_moverCount; ++i) {
            const engine::Vector2 p = walk.Step(i);
            bodies[i]->SetTransform(b2Vec2(p.x, p.y), 0.0f);

            overlap.found.clear();
            overlap.at.Set(b2Vec2(p.x, p.y), 0.0f);
            b2AABB reach;
            reach.lowerBound.Set(p.x - k_moverReach, p.y - k_moverReach);
            reach.upperBound.Set(p.x + k_moverReach, p.y + k_moverReach);
            world.QueryAABB(&overlap, reach);
            overlaps += overlap.found.size();

            const engine::Vector2 h = walk.headings[i];
            const b2Vec2 travel(h.x * k_moverCast, h.y * k_moverCast);
            cast.input.proxyB.Set(&box, 0);
            cast.input.transformB.Set(b2Vec2(p.x, p.y), 0.0f);
            cast.input.translationB = travel;
            cast.best = 1.0f;
            cast.hit = false;
            const float half = k_castBox * 0.5f;
            b2AABB swept;
            swept.lowerBound.Set(std::min(p.x, p.x + travel.x) - half, std::min(p.y, p.y + travel.y) - half);
            swept.upperBound.Set(std::max(p.x, p.x + travel.x) + half, std::max(p.y, p.y + travel.y) + half);
            world.QueryAABB(&cast, swept);
            hits += cast.hit ? 1 : 0;
            benchmark::DoNotOptimize(overlap.found.data());
        }
    }
    g_moversBox2DSeconds = SecondsPerIteration(start, state);
    const double queries = static_cast<double>(state.iterations()) * k_moverCount;
    state.counters["overlaps_per_query"] = static_cast<double>(overlaps) / queries;
    state.counters["cast_hit_ratio"] = static_cast<double>(hits) / queries;
}

}  // namespace

BENCHMARK_CAPTURE(CircleOverlapOrvane, Still, false);
BENCHMARK_CAPTURE(CircleOverlapBox2D, Still, false);
BENCHMARK_CAPTURE(CircleOverlapOrvane, AfterMove, true);
BENCHMARK_CAPTURE(CircleOverlapBox2D, AfterMove, true);
BENCHMARK_CAPTURE(BoxCastOrvane, Short, false);
BENCHMARK_CAPTURE(BoxCastBox2D, Short, false);
BENCHMARK_CAPTURE(BoxCastOrvane, Long, true);
BENCHMARK_CAPTURE(BoxCastBox2D, Long, true);
BENCHMARK(MoversBox2D)->Name("Movers/Box2D")->Unit(benchmark::kMicrosecond);
BENCHMARK(MoversOrvane)->Name("Movers/Orvane")->Unit(benchmark::kMicrosecond);
