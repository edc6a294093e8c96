#pragma once
// The owner of a level's underground: at the level's first frame it builds the byte layers from
// the level's environment data and takes the mining values of its blocks data. The level root
// creates it from a template and reaches it as GameSceneManager::Instance()->Environment().
// Minimal for now: no tiles, navigation, background, ore effects or mining yet.

#include "src/core/Range2Int.h"
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"

#include <memory>

namespace Orvane::Environment {

class WallLayer;
class PerspectiveLayer;
class BlockLifeLayer;
class ShadowLayer;

class EnvironmentGenerator : public engine::Component {
public:
    EnvironmentGenerator();
    ~EnvironmentGenerator() override;

    // Creates the wall, perspective, block-life and shadow layers and generates them in the order
    // wall, perspective, shadow, block life, then copies the mining values. Throws
    // std::invalid_argument without data.
    void StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData);

    // Null until StartGeneration.
    Orvane::Environment::WallLayer* WallLayer() const { return m_wallLayer.get(); }
    Orvane::Environment::PerspectiveLayer* PerspectiveLayer() const { return m_perspectiveLayer.get(); }
    Orvane::Environment::BlockLifeLayer* BlockLifeLayer() const { return m_blockLife.get(); }
    Orvane::Environment::ShadowLayer* ShadowLayer() const { return m_shadowLayer.get(); }

    int CoalXP() const { return m_coalXP; }
    int GoldXP() const { return m_goldXP; }
    float DirtDropRate() const { return m_dirtDropRate; }
    float StoneDropRate() const { return m_stoneDropRate; }
    Utils::Range2Int StoneLootCount() const { return m_stoneLootCount; }
    int BaseDiamondDropCount() const { return m_baseDiamondDropCount; }

private:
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
