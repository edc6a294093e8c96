/*
 * Builds the level's grid from its settings and keeps it up to date as blocks are mined.
 * StartGeneration creates the layers, computes them, paints them through the viewers and takes
 * over the loot values. Afterwards DamageBlock is the way in for mining: a block that breaks goes
 * through BreakBlock, which clears the cell, refreshes the neighbouring projections and shadows,
 * repaints them and drops loot, while one that holds is bumped. The wall layer is the source the
 * other layers are computed from, so it has to change first.
 */
#include "src/world/EnvironmentGenerator.h"

#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/HapticManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/world/BlockLifeLayer.h"
#include "src/world/Cells.h"
#include "src/world/EnvironmentOreVFXManager.h"
#include "src/world/LayerNavigation.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"

#include "src/actors/BerserkMode.h"
#include "src/actors/PlayerCharacter.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Haptics.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace Orvane::Environment {

namespace {

// The shadow cells that depend on the block at p: its own, the one below and the two to their right.
std::array<engine::Vector2Int, 4> ShadowedCells(engine::Vector2Int p) {
    // For p = (5, 5) these are (5, 5), (5, 4), (6, 5) and (6, 4).
    return {p, p + engine::Vector2Int{0, -1}, p + engine::Vector2Int{1, 0}, p + engine::Vector2Int{1, -1}};
}

}  // namespace

EnvironmentGenerator::EnvironmentGenerator() = default;
// Defined here, where the includes above make the layer types complete, as destroying them
// requires.
EnvironmentGenerator::~EnvironmentGenerator() = default;

void EnvironmentGenerator::LoadFields(const engine::FieldReader& fields) {
    fields.Read("m_wallViewer", m_wallViewer);
    fields.Read("m_perspectiveViewer", m_perspectiveViewer);
    fields.Read("m_shadowViewer", m_shadowViewer);
    fields.Read("m_background", m_background);
    fields.Read("m_oreVFXManager", m_oreVFXManager);
}

void EnvironmentGenerator::StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData) {
    // Both checks run before a member is touched, so a refused call leaves an earlier generation
    // as it was.
    if (!environmentData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no environment data");
    if (!environmentData->BlocksData) throw std::invalid_argument("EnvironmentGenerator::StartGeneration: no blocks data");
    // The wall layer is created first because the perspective, life and shadow layers are handed a
    // reference to it.
    m_wallLayer = std::make_unique<Orvane::Environment::WallLayer>(environmentData);
    m_perspectiveLayer = std::make_unique<Orvane::Environment::PerspectiveLayer>(environmentData, *m_wallLayer);
    m_navigation = std::make_unique<Orvane::Environment::LayerNavigation>();
    m_blockLife = std::make_unique<Orvane::Environment::BlockLifeLayer>(environmentData, *m_wallLayer);
    m_shadowLayer = std::make_unique<Orvane::Environment::ShadowLayer>(environmentData, *m_wallLayer);

    RunProceduralGeneration();
    DrawTiles();
    SetFloor(*environmentData);

    // Needs the blocks data checked at the top; it also works out the first diamond count, before
    // upgrades are subscribed to.
    TakeMiningValues(*environmentData->BlocksData);
    if (auto* ore = m_oreVFXManager.Get()) ore->AddOreVFX(*m_wallLayer);
    SubscribeRareOreLists();
    engine::Log::Info("Environment generated: {} x {} cells", environmentData->Width, environmentData->Height);
}

void EnvironmentGenerator::RunProceduralGeneration() {
    // The computed layers read the finished wall layer.
    m_wallLayer->GenerateLayer();
    m_perspectiveLayer->GenerateLayer();
    m_shadowLayer->GenerateLayer();
    m_blockLife->GenerateLayer();
    m_navigation->GenerateLayer(*m_wallLayer);
}

void EnvironmentGenerator::DrawTiles() {
    // Each viewer is optional; a layer without one is still computed but not painted.
    if (auto* viewer = m_wallViewer.Get()) viewer->PaintAllTiles(*m_wallLayer);
    if (auto* viewer = m_perspectiveViewer.Get()) viewer->PaintAllTiles(*m_perspectiveLayer);
    if (auto* viewer = m_shadowViewer.Get()) viewer->PaintAllTiles(*m_shadowLayer);
}

void EnvironmentGenerator::SetFloor(const EnvironmentGeneratorSO& environmentData) {
    engine::SceneObject* background = m_background.Get();
    if (!background) return;
    const auto width = static_cast<float>(environmentData.Width);
    const auto height = static_cast<float>(environmentData.Height);
    // The grid starts at the origin, so its middle is half its size: 40 x 60 cells put the
    // background at (20, 30) with a scale of 40 x 60.
    background->GetTransform().SetPosition({width * 0.5f, height * 0.5f, 0.0f});
    background->GetTransform().SetLocalScale({width, height, 1.0f});
}

void EnvironmentGenerator::TakeMiningValues(const BlocksDataSO& blocks) {
    m_coalXP = blocks.CoalXPGain;
    m_goldXP = blocks.GoldXPGain;
    m_dirtDropRate = blocks.DirtDropRate;
    m_baseDiamondDropCount = blocks.DiamondLoot;
    m_stoneDropRate = blocks.StoneDropRate;
    m_stoneLootCount = blocks.StoneLootCount;
    // Comes after the base count is stored, since the calculation starts from it.
    UpdateDiamondDropCount();
}

void EnvironmentGenerator::SubscribeRareOreLists() {
    using Upgrade::PlayerUpgradeManager;
    // One handler serves both lists. It captures this, so the subscriptions must not outlive the
    // generator.
    auto handler = [this](const Upgrade::AbstractUpgrade& upgrade) { EnvironmentGenerator_Player_RareOre_Upgraded(upgrade); };
    if (auto* list = PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_RareOre_Common))
        m_rareOreCommonUpgraded = list->Upgraded.Subscribe(handler);
    if (auto* list = PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_RareOre_Rare))
        m_rareOreRareUpgraded = list->Upgraded.Subscribe(handler);
}

void EnvironmentGenerator::EnvironmentGenerator_Player_RareOre_Upgraded(const Upgrade::AbstractUpgrade&) {
    // The record passed in is ignored: the count is worked out anew from both lists, so the order
    // of upgrades does not matter.
    UpdateDiamondDropCount();
}

int EnvironmentGenerator::ComputeDiamondDropCount(int base, const Upgrade::AbstractUpgrade* common,
                                                  const Upgrade::AbstractUpgrade* rare, int previous) {
    // Each boost is a percentage of the base, so boosts add up and do not compound: a base of 5
    // with 20 and 50 gives 5 + 1 + 2.5 = 8.5, rounded down to 8.
    const auto baseValue = static_cast<float>(base);
    float x = baseValue;
    for (const Upgrade::AbstractUpgrade* record : {common, rare}) {
        if (!record) continue;
        const auto* rareOre = dynamic_cast<const Upgrade::UpgradeRareOre*>(record);
        if (!rareOre) {
            engine::Log::Error("EnvironmentGenerator: a rare-ore upgrade list holds a record of another kind; "
                               "diamonds per block stay {}", previous);
            // Drops the partial sum, so a wrong record in either list leaves the count in use
            // untouched.
            return previous;
        }
        x += rareOre->LootPercentageBoost / 100.0f * baseValue;
    }
    return static_cast<int>(std::floor(x));
}

void EnvironmentGenerator::UpdateDiamondDropCount() {
    // Gives null both for a missing list and for one with no current upgrade; the calculation
    // skips null, which leaves the base count.
    const auto current = [](Upgrade::PlayerUpgradeEnumList kind) -> const Upgrade::AbstractUpgrade* {
        const Upgrade::UpgradeList* list = Upgrade::PlayerUpgradeManager::LevelList(kind);
        return list ? list->GetCurrentUpgrade() : nullptr;
    };
    const Upgrade::AbstractUpgrade* common = current(Upgrade::PlayerUpgradeEnumList::Player_RareOre_Common);
    const Upgrade::AbstractUpgrade* rare = current(Upgrade::PlayerUpgradeEnumList::Player_RareOre_Rare);
    m_diamondDropCountWithUpgrades =
        ComputeDiamondDropCount(m_baseDiamondDropCount, common, rare, m_diamondDropCountWithUpgrades);
}

void EnvironmentGenerator::DamageBlock(engine::Vector2Int position, uint8_t damage) {
    // Before a generation there is no life layer, and a hit does nothing.
    if (!m_blockLife) return;
    bool broken = false;
    m_blockLife->DamageBlock(position, damage, broken);

    const GameSceneManager* root = GameSceneManager::Instance();
    // The haptic goes with each hit, including one of zero damage.
    if (const HapticManager* haptics = root ? root->HapticManager() : nullptr)
        haptics->PlayHaptic(engine::HapticKind::LIGHT);

    // A block either breaks or is bumped, not both; a hit of zero damage that breaks nothing
    // leaves the tiles still.
    if (broken) BreakBlock(position);
    else if (damage > 0) BumpAwayFromMiner(position);
}

void EnvironmentGenerator::BreakBlock(engine::Vector2Int p) {
    // Read before the cell is cleared, because the effect and the loot below depend on the old
    // type.
    const auto wallType = static_cast<WallType>(m_wallLayer->GetBlock(p));
    m_wallLayer->SetBlock(p, static_cast<uint8_t>(WallType::None));

    const engine::Vector2Int below = p + engine::Vector2Int{0, -1};
    // These updates must follow the clearing of the wall cell and precede the painting, or the
    // viewers would show the state before the break.
    UpdateProjectionAt(p);
    UpdateProjectionAt(below);
    for (engine::Vector2Int cell : ShadowedCells(p)) UpdateShadowAt(cell);

    Paint(m_wallViewer.Get(), *m_wallLayer, p);
    Paint(m_perspectiveViewer.Get(), *m_perspectiveLayer, p);
    Paint(m_perspectiveViewer.Get(), *m_perspectiveLayer, below);
    for (engine::Vector2Int cell : ShadowedCells(p)) Paint(m_shadowViewer.Get(), *m_shadowLayer, cell);

    const engine::Vector2 centre = CellCentre(p);
    const GameSceneManager* root = GameSceneManager::Instance();
    if (Pool::ScenePoolManager* pools = root ? root->PoolManager() : nullptr)
        pools->PlayDestroyedBlockVFX(centre, wallType);
    // A random point around the block's centre, at most k_dropSpread away.
    const engine::Vector2 drop = centre + engine::Random::InsideUnitCircle() * k_dropSpread;
    SpawnLoot(wallType, centre, drop);
    if (auto* ore = m_oreVFXManager.Get()) ore->RemoveVFXAtPosition(p);
}

void EnvironmentGenerator::SpawnLoot(WallType wallType, engine::Vector2 centre, engine::Vector2 drop) {
    const GameSceneManager* root = GameSceneManager::Instance();
    Pool::ScenePoolManager* pools = root ? root->PoolManager() : nullptr;
    switch (wallType) {
        case WallType::Dirt:
            // The roll stands before the test for pools, so a random number is drawn for each
            // broken dirt block either way.
            if (engine::Random::Value() <= m_dirtDropRate && pools) pools->SpawnRockBlock(drop);
            break;
        case WallType::Coal:
            if (pools) pools->SpawnExperience(drop, m_coalXP, false);
            break;
        case WallType::Diamond:
            // The diamonds are credited here, at the break, whether or not there are pools to play
            // the flight.
            if (GameStatsManager* stats = root ? root->GameStatsManager() : nullptr)
                stats->AddDiamondCollected(m_diamondDropCountWithUpgrades);
            if (pools) pools->PlayCollectDiamondVFX(drop);
            engine::Audio::PlaySound(k_diamondSound, 1.0f);
            break;
        case WallType::Stone:
            // One roll decides for the whole batch, and the count is drawn only if it succeeds.
            // The first block uses the point passed in, the later ones a fresh point each.
            if (engine::Random::Value() <= m_stoneDropRate) {
                const int count = m_stoneLootCount.RandomInRange();
                for (int i = 0; i < count; ++i) {
                    if (pools) pools->SpawnRockBlock(drop);
                    // Every block lands at its own place.
                    drop = centre + engine::Random::InsideUnitCircle() * k_dropSpread;
                }
            }
            break;
        case WallType::Gold:
            if (pools) pools->SpawnExperience(drop, m_goldXP, true);
            break;
        case WallType::Redstone:
            AddBerserkTime();
            break;
        case WallType::Bedrock:
        case WallType::None:
            break;
    }
}

void EnvironmentGenerator::BumpAwayFromMiner(engine::Vector2Int p) {
    const GameSceneManager* root = GameSceneManager::Instance();
    const Entity::Player::PlayerCharacter* miner = root ? root->Player() : nullptr;
    if (!miner) return;
    const engine::Vector3 minerPosition = miner->GetTransform().Position();
    // Points from the miner to the block, so the tiles are pushed away from the miner.
    const engine::Vector3 direction = (engine::Vector3{CellCentre(p)} - minerPosition).Normalized();

    const engine::Vector2Int below = p + engine::Vector2Int{0, -1};
    Bump(m_wallViewer.Get(), p, direction);
    Bump(m_perspectiveViewer.Get(), below, direction);
    // The same shadow cells that a break would repaint move along with the block.
    for (engine::Vector2Int cell : ShadowedCells(p)) Bump(m_shadowViewer.Get(), cell, direction);
}

void EnvironmentGenerator::AddBerserkTime() const {
    const GameSceneManager* root = GameSceneManager::Instance();
    const Entity::Player::PlayerCharacter* miner = root ? root->Player() : nullptr;
    if (!miner) return;
    // A miner without the berserk component gains nothing from the block.
    if (auto* berserk = miner->GetObject().GetComponent<Entity::Berserk::BerserkMode>()) berserk->AddTime();
}

// A breakable block on the grid's outer ring has neighbours outside the grid: they are skipped.
void EnvironmentGenerator::UpdateProjectionAt(engine::Vector2Int cell) {
    if (m_perspectiveLayer->IsInside(cell.x, cell.y)) m_perspectiveLayer->UpdateProjection(cell);
}

// The layer is asked for its own bounds: breaking the block at (0, 0) also names (0, -1) and (1,
// -1), which are dropped here.
void EnvironmentGenerator::UpdateShadowAt(engine::Vector2Int cell) {
    if (m_shadowLayer->IsInside(cell.x, cell.y)) m_shadowLayer->UpdateShadow(cell);
}

void EnvironmentGenerator::Paint(TilemapViewer* viewer, const EnvironmentLayer& layer, engine::Vector2Int cell) const {
    // Accepts a missing viewer and cells outside the grid, so BreakBlock can pass its neighbours
    // unchecked.
    if (viewer && layer.IsInside(cell.x, cell.y)) viewer->PaintSingleTile(layer, cell);
}

void EnvironmentGenerator::Bump(TilemapViewer* viewer, engine::Vector2Int cell, engine::Vector3 direction) const {
    // Bounds come from the wall layer for whichever viewer is passed, so the viewers are taken to
    // share its grid.
    if (viewer && m_wallLayer->IsInside(cell.x, cell.y))
        viewer->BumpTile(cell, direction, k_bumpDistance, k_bumpDuration);
}

}  // namespace Orvane::Environment
