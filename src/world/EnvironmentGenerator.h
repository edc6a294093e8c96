#pragma once
// The owner of a level's underground: at the level's first frame it builds the byte layers from
// the level's environment data and takes the mining values of its blocks data. The level root
// creates it from a template and reaches it as GameSceneManager::Instance()->Environment().
// It paints the wall, front-face and shadow layers through its three tilemap viewers and lays the
// background under the whole map.
// Minimal for now: no navigation, ore effects or mining yet.
//
// Fields (all optional: a level template without them generates its layers and draws nothing):
// "m_wallViewer", "m_perspectiveViewer", "m_shadowViewer" ({"component": "...", "type":
// "TilemapViewer"}) and "m_background" ({"object": "..."}, a one-unit picture centred on its object).

#include "src/core/Range2Int.h"
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace Orvane::Environment {

class WallLayer;
class PerspectiveLayer;
class BlockLifeLayer;
class ShadowLayer;
class TilemapViewer;

class EnvironmentGenerator : public engine::Component {
public:
    EnvironmentGenerator();
    ~EnvironmentGenerator() override;

    void LoadFields(const engine::FieldReader& fields) override;

    // Creates the wall, perspective, block-life and shadow layers and generates them in the order
    // wall, perspective, shadow, block life, paints the three layers, lays the background over the
    // map, then copies the mining values. Throws std::invalid_argument without data.
    void StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData);

    // Null until StartGeneration.
    Orvane::Environment::WallLayer* WallLayer() const { return m_wallLayer.get(); }
    Orvane::Environment::PerspectiveLayer* PerspectiveLayer() const { return m_perspectiveLayer.get(); }
    Orvane::Environment::BlockLifeLayer* BlockLifeLayer() const { return m_blockLife.get(); }
    Orvane::Environment::ShadowLayer* ShadowLayer() const { return m_shadowLayer.get(); }

    TilemapViewer* WallViewer() const { return m_wallViewer.Get(); }
    TilemapViewer* PerspectiveViewer() const { return m_perspectiveViewer.Get(); }
    TilemapViewer* ShadowViewer() const { return m_shadowViewer.Get(); }
    engine::SceneObject* Background() const { return m_background.Get(); }

    int CoalXP() const { return m_coalXP; }
    int GoldXP() const { return m_goldXP; }
    float DirtDropRate() const { return m_dirtDropRate; }
    float StoneDropRate() const { return m_stoneDropRate; }
    Utils::Range2Int StoneLootCount() const { return m_stoneLootCount; }
    int BaseDiamondDropCount() const { return m_baseDiamondDropCount; }

private:
    void RunProceduralGeneration();
    void DrawTiles();
    void SetFloor(const EnvironmentGeneratorSO& environmentData);

    engine::Ref<TilemapViewer> m_wallViewer;
    engine::Ref<TilemapViewer> m_perspectiveViewer;
    engine::Ref<TilemapViewer> m_shadowViewer;
    engine::Ref<engine::SceneObject> m_background;
    std::unique_ptr<Orvane::Environment::WallLayer> m_wallLayer;
    std::unique_ptr<Orvane::Environment::PerspectiveLayer> m_perspectiveLayer;
    std::unique_ptr<Orvane::Environment::BlockLifeLayer> m_blockLife;
    std::unique_ptr<Orvane::Environment::ShadowLayer> m_shadowLayer;
    int m_coalXP = 0;
    int m_goldXP = 0;
    float m_dirtDropRate = 0.0f;
    float m_stoneDropRate = 0.0f;
    Utils::Range2Int m_stoneLootCount;
    int m_baseDiamondDropCount = 0;
};

}  // namespace Orvane::Environment
