#include "src/world/EnvironmentGenerator.h"

#include "src/world/BlockLifeLayer.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/WallLayer.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Orvane::Environment {

EnvironmentGenerator::EnvironmentGenerator() = default;
EnvironmentGenerator::~EnvironmentGenerator() = default;

void EnvironmentGenerator::StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData) {
    if (!environmentData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no environment data");
    if (!environmentData->BlocksData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no blocks data");
    m_wallLayer = std::make_unique<Orvane::Environment::WallLayer>(environmentData);
    m_perspectiveLayer = std::make_unique<Orvane::Environment::PerspectiveLayer>(environmentData);
    m_blockLife = std::make_unique<Orvane::Environment::BlockLifeLayer>(environmentData);
    m_shadowLayer = std::make_unique<Orvane::Environment::ShadowLayer>(environmentData);

    // The computed layers read the finished wall layer.
    m_wallLayer->GenerateLayer();
    m_perspectiveLayer->GenerateLayer();
    m_shadowLayer->GenerateLayer();
    m_blockLife->GenerateLayer();

    const BlocksDataSO& blocks = *environmentData->BlocksData;
    m_coalXP = blocks.CoalXPGain;
    m_goldXP = blocks.GoldXPGain;
    m_dirtDropRate = blocks.DirtDropRate;
    m_baseDiamondDropCount = blocks.DiamondLoot;
    m_stoneDropRate = blocks.StoneDropRate;
    m_stoneLootCount = blocks.StoneLootCount;
    engine::Log::Info("Environment generated: {} x {} cells", environmentData->Width, environmentData->Height);
}

}  // namespace Orvane::Environment
