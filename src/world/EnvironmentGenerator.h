#pragma once
// The owner of a level's underground: at the level's first frame it builds the byte layers from
// the level's environment data and takes the mining values of its blocks data. The level root
// creates it from a template and reaches it as GameSceneManager::Instance()->Environment().
// It paints the wall, front-face and shadow layers through its three tilemap viewers and lays the
// background under the whole map.
//
// During play it is the single entry point for mining: the pickaxes call DamageBlock for every
// cell they newly touch. A broken block leaves the layers, the cells around it are recomputed and
// repainted (only those inside the grid), and it turns into loot by its material. A block that
// stands bumps its tiles away from the miner.
//
// Fields (all optional: a level template without them generates its layers and draws nothing):
// "m_wallViewer", "m_perspectiveViewer", "m_shadowViewer" ({"component": "...", "type":
// "TilemapViewer"}), "m_background" ({"object": "..."}, a one-unit picture centred on its object)
// and "m_oreVFXManager" ({"component": "...", "type": "EnvironmentOreVFXManager"}).

#include "src/core/Range2Int.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/world/WallType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <memory>

namespace Orvane::Environment {

class WallLayer;
class PerspectiveLayer;
class BlockLifeLayer;
class ShadowLayer;
class TilemapViewer;
class EnvironmentLayer;
class LayerNavigation;
class EnvironmentOreVFXManager;
}  // namespace Orvane::Environment

namespace Orvane::Upgrade {
class AbstractUpgrade;
}

namespace Orvane::Environment {

class EnvironmentGenerator : public engine::Component {
public:
    EnvironmentGenerator();
    ~EnvironmentGenerator() override;

    void LoadFields(const engine::FieldReader& fields) override;

    static constexpr const char* k_diamondSound = "SFX_UI_GetDiamond";
    static constexpr float k_dropSpread = 0.33f;
    static constexpr float k_bumpDistance = 0.25f;
    static constexpr float k_bumpDuration = 0.2f;

    // Creates the wall, perspective, block-life and shadow layers and the navigation, generates
    // them in the order wall, perspective, shadow, block life, navigation, paints the three layers,
    // lays the background over the map, copies the mining values, computes the diamonds per block,
    // places the ore effects and follows the two rare-ore upgrade lists. Throws
    // std::invalid_argument without data.
    void StartGeneration(std::shared_ptr<const EnvironmentGeneratorSO> environmentData);

    // One hit on one wall cell: the block-life step (hit or destroy sound), a light haptic on
    // every call, then the break (layers, repaint, burst, loot) or, for damage > 0 on a block
    // that stands, the bump. Does nothing else before StartGeneration.
    void DamageBlock(engine::Vector2Int position, uint8_t damage);

    // The loot values of a blocks record (StartGeneration takes the level's own); the diamonds
    // per block are recomputed.
    void TakeMiningValues(const BlocksDataSO& blocks);

    // floor(base + common% x base + rare% x base) in float arithmetic. A record that is not a
    // rare-ore level is a data error: logged, and `previous` is kept.
    static int ComputeDiamondDropCount(int base, const Upgrade::AbstractUpgrade* common,
                                       const Upgrade::AbstractUpgrade* rare, int previous);

    // Null until StartGeneration.
    Orvane::Environment::WallLayer* WallLayer() const { return m_wallLayer.get(); }
    Orvane::Environment::PerspectiveLayer* PerspectiveLayer() const { return m_perspectiveLayer.get(); }
    Orvane::Environment::BlockLifeLayer* BlockLifeLayer() const { return m_blockLife.get(); }
    Orvane::Environment::ShadowLayer* ShadowLayer() const { return m_shadowLayer.get(); }
    Orvane::Environment::LayerNavigation* LayerNavigation() const { return m_navigation.get(); }
    EnvironmentOreVFXManager* OreVFXManager() const { return m_oreVFXManager.Get(); }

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
    int DiamondDropCountWithUpgrades() const { return m_diamondDropCountWithUpgrades; }

private:
    void RunProceduralGeneration();
    void DrawTiles();
    void SetFloor(const EnvironmentGeneratorSO& environmentData);
    void UpdateDiamondDropCount();
    void EnvironmentGenerator_Player_RareOre_Upgraded(const Upgrade::AbstractUpgrade& upgrade);
    void SubscribeRareOreLists();
    void BreakBlock(engine::Vector2Int position);
    void SpawnLoot(WallType wallType, engine::Vector2 centre, engine::Vector2 drop);
    void BumpAwayFromMiner(engine::Vector2Int position);
    // One redstone block's worth of the miner's berserk time.
    void AddBerserkTime() const;
    // Recompute and repaint the cells of a broken block that lie inside the grid.
    void UpdateProjectionAt(engine::Vector2Int cell);
    void UpdateShadowAt(engine::Vector2Int cell);
    void Paint(TilemapViewer* viewer, const EnvironmentLayer& layer, engine::Vector2Int cell) const;
    void Bump(TilemapViewer* viewer, engine::Vector2Int cell, engine::Vector3 direction) const;

    engine::Ref<TilemapViewer> m_wallViewer;
    engine::Ref<TilemapViewer> m_perspectiveViewer;
    engine::Ref<TilemapViewer> m_shadowViewer;
    engine::Ref<engine::SceneObject> m_background;
    engine::Ref<EnvironmentOreVFXManager> m_oreVFXManager;
    std::unique_ptr<Orvane::Environment::WallLayer> m_wallLayer;
    std::unique_ptr<Orvane::Environment::PerspectiveLayer> m_perspectiveLayer;
    std::unique_ptr<Orvane::Environment::LayerNavigation> m_navigation;
    std::unique_ptr<Orvane::Environment::BlockLifeLayer> m_blockLife;
    std::unique_ptr<Orvane::Environment::ShadowLayer> m_shadowLayer;
    int m_coalXP = 0;
    int m_goldXP = 0;
    float m_dirtDropRate = 0.0f;
    float m_stoneDropRate = 0.0f;
    Utils::Range2Int m_stoneLootCount;
    int m_baseDiamondDropCount = 0;
    int m_diamondDropCountWithUpgrades = 0;

    engine::Subscription m_rareOreCommonUpgraded;
    engine::Subscription m_rareOreRareUpgraded;
};

}  // namespace Orvane::Environment
