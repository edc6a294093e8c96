#include "src/world/EnvironmentGenerator.h"

#include "src/world/BlockLifeLayer.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Orvane::Environment {

EnvironmentGenerator::EnvironmentGenerator() = default;
EnvironmentGenerator::~EnvironmentGenerator() = default;

void EnvironmentGenerator::LoadFields(const engine::FieldReader& fields) {
    fields.Read("m_wallViewer", m_wallViewer);
    fields.Read("m_perspectiveViewer", m_perspectiveViewer);
    fields.Read("m_shadowViewer", m_shadowViewer);
    fields.Read("m_background", m_background);
}

void EnvironmentGenerator::StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData) {
    if (!environmentData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no environment data");
    if (!environmentData->BlocksData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no blocks data");
    m_wallLayer = std::make_unique<Orvane::Environment::WallLayer>(environmentData);
    m_perspectiveLayer = std::make_unique<Orvane::Environment::PerspectiveLayer>(environmentData);
    m_blockLife = std::make_unique<Orvane::Environment::BlockLifeLayer>(environmentData);
    m_shadowLayer = std::make_unique<Orvane::Environment::ShadowLayer>(environmentData);

    RunProceduralGeneration();
    DrawTiles();
    SetFloor(*environmentData);

    const BlocksDataSO& blocks = *environmentData->BlocksData;
    m_coalXP = blocks.CoalXPGain;
    m_goldXP = blocks.GoldXPGain;
    m_dirtDropRate = blocks.DirtDropRate;
    m_baseDiamondDropCount = blocks.DiamondLoot;
    m_stoneDropRate = blocks.StoneDropRate;
    m_stoneLootCount = blocks.StoneLootCount;
    engine::Log::Info("Environment generated: {} x {} cells", environmentData->Width, environmentData->Height);
}

void EnvironmentGenerator::RunProceduralGeneration() {
    // The computed layers read the finished wall layer.
    m_wallLayer->GenerateLayer();
    m_perspectiveLayer->GenerateLayer();
    m_shadowLayer->GenerateLayer();
    m_blockLife->GenerateLayer();
}

void EnvironmentGenerator::DrawTiles() {
    if (auto* viewer = m_wallViewer.Get()) viewer->PaintAllTiles(*m_wallLayer);
    if (auto* viewer = m_perspectiveViewer.Get()) viewer->PaintAllTiles(*m_perspectiveLayer);
    if (auto* viewer = m_shadowViewer.Get()) viewer->PaintAllTiles(*m_shadowLayer);
}

void EnvironmentGenerator::SetFloor(const EnvironmentGeneratorSO& environmentData) {
    engine::SceneObject* background = m_background.Get();
    if (!background) return;
    const auto width = static_cast<float>(environmentData.Width);
    const auto height = static_cast<float>(environmentData.Height);
    background->GetTransform().SetPosition({width * 0.5f, height * 0.5f, 0.0f});
    background->GetTransform().SetLocalScale({width, height, 1.0f});
}

}  // namespace Orvane::Environment
