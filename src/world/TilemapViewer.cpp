/*
 * Turns layer values into tilemap tiles and runs the short hit animations of single cells.
 * Painting goes from a cell's byte through the tile list to the tilemap. An animation is a routine
 * that records the cell and its transform when it starts, overwrites the transform once per frame
 * and puts the recorded one back at the end. Two parallel vectors hold the running animations;
 * they are what refuses a second animation on the same cell and what lets a disabled viewer
 * restore every cell.
 */
#include "src/world/TilemapViewer.h"

#include "src/world/EnvironmentLayer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

namespace Orvane::Environment {

namespace {

engine::Matrix2D Translation(engine::Vector3 offset) {
    engine::Matrix2D m;
    m.tx = offset.x;
    m.ty = offset.y;
    return m;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void TilemapViewer::LoadFields(const engine::FieldReader& fields) {
    fields.ReadRequired("m_tilemap", m_tilemap);
    std::shared_ptr<const TileListSO> list;
    fields.ReadRequired("m_tiles", list);
    if (!list) fields.Fail("m_tiles", "a tile list is required");
    // The copied shared pointers keep the tiles alive, so the viewer does not hold on to the list
    // itself.
    m_tiles.assign(list->Tiles.begin(), list->Tiles.end());
}

void TilemapViewer::PaintCell(const EnvironmentLayer& layer, engine::Vector2Int cell, engine::Tilemap& tilemap) {
    const uint8_t value = layer.GetBlock(cell);
    // With an empty tile list this holds for every value, so painting clears cells instead of
    // indexing past the end.
    if (value >= m_tiles.size()) {
        if (!m_reportedMissingTile) {
            m_reportedMissingTile = true;
            engine::Log::Error("TilemapViewer on '{}': no tile for value {} (the tile list has {} entries); the cell "
                               "is left empty",
                               GetObject().Name(), value, m_tiles.size());
        }
        tilemap.SetTile(cell, nullptr);
        return;
    }
    tilemap.SetTile(cell, m_tiles[value]);
}

void TilemapViewer::PaintAllTiles(const EnvironmentLayer& layer) {
    engine::Tilemap* tilemap = Tilemap();
    if (!tilemap) return;
    for (int x = 0; x < layer.Width(); ++x)
        for (int y = 0; y < layer.Height(); ++y) PaintCell(layer, {x, y}, *tilemap);
}

void TilemapViewer::PaintSingleTile(const EnvironmentLayer& layer, engine::Vector2Int cell) {
    if (engine::Tilemap* tilemap = Tilemap()) PaintCell(layer, cell, *tilemap);
}

void TilemapViewer::Clear() {
    if (engine::Tilemap* tilemap = Tilemap()) tilemap->ClearAllTiles();
}

bool TilemapViewer::IsInHitAnimation(engine::Vector2Int cell) const {
    return std::find(m_inHitAnimation.begin(), m_inHitAnimation.end(), cell) != m_inHitAnimation.end();
}

// Scores each axis by its dot product with the unit direction and keeps the highest. For (3, 4, 0)
// the unit direction is (0.6, 0.8, 0): up scores 0.8 and right 0.6, so the result is up. A
// direction purely along z scores 0 on all four and also gives up.
engine::Vector3 TilemapViewer::SnapToCardinalDirection(engine::Vector3 direction) {
    const engine::Vector3 n = direction.Normalized();
    if (n == engine::Vector3::Zero()) return engine::Vector3::Zero();
    static constexpr std::array<engine::Vector3, 4> k_candidates = {
        engine::Vector3{0, 1, 0}, engine::Vector3{0, -1, 0}, engine::Vector3{-1, 0, 0}, engine::Vector3{1, 0, 0}};
    engine::Vector3 best = k_candidates[0];
    float bestScore = -1.0f;
    for (const engine::Vector3& candidate : k_candidates) {
        const float score = n.x * candidate.x + n.y * candidate.y + n.z * candidate.z;
        // Strictly larger: on an exact diagonal the vertical candidate, tried first, stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void TilemapViewer::BumpTile(engine::Vector2Int cell, engine::Vector3 direction, float distance, float duration) {
    if (IsInHitAnimation(cell)) return;
    const engine::Vector3 axis = SnapToCardinalDirection(direction);
    // A hitter standing on the block's centre gives no direction to jump away from.
    if (axis.SqrMagnitude() == 0.0f) return;
    StartRoutine(BumpAnimation(cell, axis, distance, duration));
}

void TilemapViewer::PulseTile(engine::Vector2Int cell, float pulseScale, float pulseDuration) {
    // Only cells already animating are turned away here; a cell without a tile is caught by the
    // routine itself.
    if (IsInHitAnimation(cell)) return;
    StartRoutine(PulseAnimation(cell, pulseScale, pulseDuration));
}

// Both vectors grow together, so entry i of one belongs to entry i of the other. EndAnimation and
// OnDisabled depend on that pairing.
void TilemapViewer::BeginAnimation(engine::Vector2Int cell, const engine::Matrix2D& saved) {
    m_inHitAnimation.push_back(cell);
    m_savedTransforms.push_back(saved);
}

void TilemapViewer::EndAnimation(engine::Vector2Int cell) {
    const auto it = std::find(m_inHitAnimation.begin(), m_inHitAnimation.end(), cell);
    if (it == m_inHitAnimation.end()) return;
    // The index is taken before the erase below, which invalidates the iterator, and is needed
    // again to remove the matching transform.
    const auto index = it - m_inHitAnimation.begin();
    // The cell may have been repainted meanwhile: an emptied cell ignores the transform.
    if (engine::Tilemap* tilemap = Tilemap()) tilemap->SetTransformMatrix(cell, m_savedTransforms[index]);
    m_inHitAnimation.erase(it);
    m_savedTransforms.erase(m_savedTransforms.begin() + index);
}

void TilemapViewer::OnDisabled() {
    if (engine::Tilemap* tilemap = Tilemap())
        for (size_t i = 0; i < m_inHitAnimation.size(); ++i)
            tilemap->SetTransformMatrix(m_inHitAnimation[i], m_savedTransforms[i]);
    // Emptying both vectors also lifts the block on new animations; otherwise the cells of stopped
    // routines would count as animating for good.
    m_inHitAnimation.clear();
    m_savedTransforms.clear();
}

engine::Routine TilemapViewer::BumpAnimation(engine::Vector2Int cell, engine::Vector3 direction, float distance,
                                             float duration) {
    engine::Tilemap* tilemap = Tilemap();
    if (!tilemap || !tilemap->HasTile(cell)) co_return;
    BeginAnimation(cell, tilemap->GetTransformMatrix(cell));
    const float half = duration * 0.5f;

    float elapsed = 0.0f;
    while (elapsed < half) {
        const float offset = distance * Clamp01(elapsed / half);
        // The tilemap is fetched and tested again on every frame, because the reference may have
        // become empty during the wait.
        if (engine::Tilemap* t = Tilemap()) t->SetTransformMatrix(cell, Translation(direction * offset));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // Time that ran past the first half is dropped, so the way back starts at the full distance.
    elapsed = 0.0f;
    while (elapsed < half) {
        const float offset = distance + (0.0f - distance) * Clamp01(elapsed / half);
        if (engine::Tilemap* t = Tilemap()) t->SetTransformMatrix(cell, Translation(direction * offset));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    EndAnimation(cell);
}

engine::Routine TilemapViewer::PulseAnimation(engine::Vector2Int cell, float pulseScale, float pulseDuration) {
    engine::Tilemap* tilemap = Tilemap();
    if (!tilemap || !tilemap->HasTile(cell)) co_return;
    BeginAnimation(cell, tilemap->GetTransformMatrix(cell));
    const float half = pulseDuration * 0.5f;

    float elapsed = 0.0f;
    while (elapsed < pulseDuration) {
        // Time advances before the scale is written, so the first frame already shows some growth,
        // whereas the bump starts by writing offset 0.
        elapsed += engine::Time::DeltaTime();
        // With scale 1.2 and duration 0.4, t is 0.5 both at 0.1 and at 0.3 seconds, giving 1.1
        // each time. A last step that overshoots to 0.5 seconds makes t -0.5, which the clamp
        // turns into scale 1.
        const float t = elapsed < half ? elapsed / half : 1.0f - (elapsed - half) / half;
        const float s = 1.0f + (pulseScale - 1.0f) * Clamp01(t);
        // The tilemap maps a tile about its cell's centre, so a plain scale swells it in place.
        if (engine::Tilemap* m = Tilemap()) m->SetTransformMatrix(cell, engine::Matrix2D{s, 0.0f, 0.0f, s, 0.0f, 0.0f});
        co_await engine::NextFrame{};
    }
    EndAnimation(cell);
}

}  // namespace Orvane::Environment
