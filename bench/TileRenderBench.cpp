// One frame of a 256 x 256 underground drawn by SDL's software renderer at 1280 x 720, the way a
// level draws it: the wall, front-face and shadow tilemaps painted by their viewers from the
// game's tile lists, over the background, under the level camera (half height 9). One iteration
// is one frame, so the reported time is the time per frame.
//
//   TileFrame/Still: nothing changes between frames; every chunk is drawn from its cached texture.
//   TileFrame/TileChange: before each frame one block in view breaks or comes back, repainted as
//     a break repaints it (one wall cell, two front-face cells, four shadow cells), so the chunks
//     under it are rebuilt in that frame.
//   TileFrame/Level_1: the shipped first level at 1280 x 720 during the scripted dig of the
//     end-to-end test, every frame drawn offscreen as a screenshot draws it (game, interface and all).

#include "bench/HeadlessLevel.h"
#include "src/core/GameRegistration.h"
#include "src/world/EnvironmentLayer.h"
#include "src/world/TileListSO.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallType.h"

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Tilemap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::EnvironmentLayer;
using Orvane::Environment::TileListSO;
using Orvane::Environment::TilemapViewer;
using Orvane::Environment::WallType;

constexpr int k_size = 256;

// A layer filled by the benchmark itself; the real ones read the level root, which is not here.
class PlainLayer : public EnvironmentLayer {
public:
    using EnvironmentLayer::EnvironmentLayer;
    void GenerateLayer() override {}
};

class TileWorld {
public:
    TileWorld() {
        engine::EngineOptions options = engine::HeadlessOptions(ORVANE_ASSET_DIR);
        options.offscreen = true;
        options.registerGame = Orvane::RegisterGame;
        m_engine = engine::CreateEngine(options);

        auto data = std::make_shared<EnvironmentGeneratorSO>();
        data->Width = k_size;
        data->Height = k_size;
        data->SpawnSize = {6, 6};
        m_walls = std::make_unique<PlainLayer>(data);
        m_faces = std::make_unique<PlainLayer>(data);
        m_shadows = std::make_unique<PlainLayer>(data);
        FillWalls();
        for (int x = 0; x < k_size; ++x)
            for (int y = 0; y < k_size; ++y) Recompute({x, y});

        engine::Scene& scene = engine::SceneManager::CreateScene("TileBench");
        engine::SceneObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({k_size * 0.5f, k_size * 0.5f, -10.0f});
        camera.AddComponent<engine::Camera>().SetOrthographicSize(9.0f);

        engine::SceneObject& background = scene.CreateObject("Background");
        background.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteAssets::GetSprite("sprites/tiles#floor"));
        background.GetTransform().SetPosition({k_size * 0.5f, k_size * 0.5f, 0.0f});
        background.GetTransform().SetLocalScale({static_cast<float>(k_size), static_cast<float>(k_size), 1.0f});

        m_shadowViewer = Viewer(scene, "Shadows", "data/tiles/shadow_tiles", -20);
        m_faceViewer = Viewer(scene, "Perspective", "data/tiles/perspective_tiles", -10);
        m_wallViewer = Viewer(scene, "Walls", "data/tiles/wall_tiles", 0);
        m_shadowViewer->PaintAllTiles(*m_shadows);
        m_faceViewer->PaintAllTiles(*m_faces);
        m_wallViewer->PaintAllTiles(*m_walls);
        engine::Renderer::RenderFrame();  // fills the chunk caches
    }

    // Breaks the block at the view's centre, or puts it back.
    void ToggleBlock() {
        const engine::Vector2Int cell{k_size / 2, k_size / 2};
        const bool open = m_walls->GetBlock(cell) == static_cast<uint8_t>(WallType::None);
        m_walls->SetBlock(cell, static_cast<uint8_t>(open ? WallType::Stone : WallType::None));
        const engine::Vector2Int below = cell + engine::Vector2Int{0, -1};
        const engine::Vector2Int right = cell + engine::Vector2Int{1, 0};
        const engine::Vector2Int belowRight = cell + engine::Vector2Int{1, -1};
        for (const engine::Vector2Int c : {cell, below, right, belowRight}) Recompute(c);
        m_wallViewer->PaintSingleTile(*m_walls, cell);
        m_faceViewer->PaintSingleTile(*m_faces, cell);
        m_faceViewer->PaintSingleTile(*m_faces, below);
        for (const engine::Vector2Int c : {cell, below, right, belowRight}) m_shadowViewer->PaintSingleTile(*m_shadows, c);
    }

private:
    TilemapViewer* Viewer(engine::Scene& scene, const char* name, const char* list, int order) {
        engine::SceneObject& object = scene.CreateObject(name);
        auto& tilemap = object.AddComponent<engine::Tilemap>();
        tilemap.SetSortingOrder(order);
        auto& viewer = object.AddComponent<TilemapViewer>();
        viewer.SetTilemap(&tilemap);
        const auto tiles = engine::Assets::Load<TileListSO>(list);
        viewer.SetTiles({tiles->Tiles.begin(), tiles->Tiles.end()});
        return &viewer;
    }

    // A border, then mostly dirt with stone and ores, and one cell in five dug out.
    void FillWalls() {
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> roll(0, 99);
        for (int x = 0; x < k_size; ++x)
            for (int y = 0; y < k_size; ++y) {
                WallType type = WallType::Dirt;
                const int r = roll(rng);
                if (x == 0 || y == 0 || x == k_size - 1 || y == k_size - 1) type = WallType::Bedrock;
                else if (r < 20) type = WallType::None;
                else if (r < 35) type = WallType::Stone;
                else if (r < 39) type = WallType::Coal;
                else if (r < 41) type = WallType::Gold;
                else if (r < 42) type = WallType::Diamond;
                else if (r < 43) type = WallType::Redstone;
                m_walls->SetBlock(x, y, static_cast<uint8_t>(type));
            }
    }

    bool IsWall(int x, int y) const {
        const auto v = m_walls->SafeGetBlock(x, y);
        return v && *v != static_cast<uint8_t>(WallType::None);
    }

    // The front face and the shadow of a cell, by the same rules as the level's layers.
    void Recompute(engine::Vector2Int c) {
        if (!m_walls->IsInside(c.x, c.y)) return;
        const bool wall = IsWall(c.x, c.y);
        m_faces->SetBlock(c, wall || c.y >= k_size - 1 ? 0 : m_walls->GetBlock(c.x, c.y + 1));
        uint8_t shadow = 5;
        if (!wall) {
            const bool top = IsWall(c.x, c.y + 1), left = IsWall(c.x - 1, c.y), topLeft = IsWall(c.x - 1, c.y + 1);
            shadow = top ? 4 : (left && topLeft ? 2 : left ? 1 : topLeft ? 2 : 0);
            if (top && !left && !topLeft) shadow = 3;
        }
        m_shadows->SetBlock(c, shadow);
    }

    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<PlainLayer> m_walls, m_faces, m_shadows;
    TilemapViewer* m_wallViewer = nullptr;
    TilemapViewer* m_faceViewer = nullptr;
    TilemapViewer* m_shadowViewer = nullptr;
};

void ReportChunks(benchmark::State& state) {
    const engine::FrameStats& stats = engine::Renderer::LastFrameStats();
    state.counters["chunkDraws"] = stats.chunkDraws;
    state.counters["chunkRebuilds"] = stats.chunkRebuilds;
}

void BM_TileFrame_Still(benchmark::State& state) {
    TileWorld world;
    for (auto _ : state) engine::Renderer::RenderFrame();
    ReportChunks(state);
}
BENCHMARK(BM_TileFrame_Still)->Name("TileFrame/Still")->Unit(benchmark::kMillisecond);

void BM_TileFrame_TileChange(benchmark::State& state) {
    TileWorld world;
    for (auto _ : state) {
        world.ToggleBlock();
        engine::Renderer::RenderFrame();
    }
    ReportChunks(state);
}
BENCHMARK(BM_TileFrame_TileChange)->Name("TileFrame/TileChange")->Unit(benchmark::kMillisecond);

void BM_TileFrame_Level1(benchmark::State& state) {
    bench::HeadlessLevel level(ORVANE_ASSET_DIR, true, bench::k_digScript);
    // Into the dig, undrawn, as a screenshot run gets there.
    level.SetDrawing(false);
    for (int i = 0; i < 600; ++i) level.Step();
    level.SetDrawing(true);
    for (auto _ : state) level.Step();
    ReportChunks(state);
}
BENCHMARK(BM_TileFrame_Level1)->Name("TileFrame/Level_1")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
