// Mining on the shipped first level: one hit's life step, sound and haptic; a break that empties
// the cell, recomputes and repaints the cells around it (also on the grid's outer ring) and drops
// the loot of its material; a standing block that bumps away from the miner; the diamonds per
// block with the rare-ore upgrades.

#include "game/support/LevelFixture.h"

#include "src/actors/BerserkMode.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameStatsManager.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/world/BlockDamage.h"
#include "src/world/BlockLifeLayer.h"
#include "src/world/CollectableBlock.h"
#include "src/world/CollectableExperience.h"
#include "src/world/CollectDiamondVFX.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/PerspectiveLayer.h"
#include "src/world/ShadowLayer.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallLayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2Int;
using Orvane::Environment::BlocksDataSO;
using Orvane::Environment::EnvironmentGenerator;
using Orvane::Environment::EnvironmentLayer;
using Orvane::Environment::TilemapViewer;
using Orvane::Environment::WallType;

// Digs single blocks in Level_1 through EnvironmentGenerator::DamageBlock and checks the effects
// on layers, tilemaps, sounds, haptics, loot and statistics. A test usually fixes the loot with
// SetLoot, builds a known situation with Prepare, makes one hit and reads the outcome through the
// small helpers. Prepare redraws the level and clears the records as its last steps, so it must
// come right before the hit whose sounds and pulses are to be counted. Dropped objects stay in the
// scene from one hit to the next within a test, and the later counts allow for that.
class MiningTest : public LevelTest {
protected:
    MiningTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        // The cast is unchecked: it holds as long as the base fixture has installed a
        // NullHapticsBackend, so this comes after LevelTest::SetUp.
        m_haptics = static_cast<engine::NullHapticsBackend*>(&engine::Haptics::Backend());
        // Light pulses closer than 30 ms are merged: every query moves the clock a second on.
        engine::Haptics::SetClock([this] { return std::chrono::nanoseconds(std::chrono::seconds(++m_clock)); });
        m_root = &LoadLevel("Level_1");
        m_environment = m_root->Environment();
        ASSERT_NE(m_environment, nullptr);
        ASSERT_NE(m_environment->WallLayer(), nullptr);
    }


    // The cell holds a block of that material and life, the cells below and to its right are
    // empty, and every layer and tilemap agrees with that.
    void Prepare(Vector2Int p, WallType type, uint8_t life) {
        auto& walls = *m_environment->WallLayer();
        auto& lives = *m_environment->BlockLifeLayer();
        walls.SetBlock(p, static_cast<uint8_t>(type));
        lives.SetBlock(p, life);
        // These three cells have p as their top, left or top-left neighbour. Left empty, they show
        // the front face and the shadows that p casts, which a break must then take away.
        for (Vector2Int empty : {p + Vector2Int{0, -1}, p + Vector2Int{1, 0}, p + Vector2Int{1, -1}}) {
            // For p in row 0 or in the last column some of these cells lie outside the grid, where
            // SetBlock would throw.
            if (!walls.IsInside(empty.x, empty.y)) continue;
            walls.SetBlock(empty, 0);
            lives.SetBlock(empty, 0);
        }
        // The writes above went straight into the layers, so faces, shadows and tilemaps are
        // brought in line here. The records are cleared after that, so that none of this
        // preparation shows up in them.
        RedrawLevel(*m_environment);
        ClearRecords();
    }

    // Loot values with sure or impossible drops, so that counts do not depend on draws.
    void SetLoot(float dirtRate, float stoneRate, int stoneMin, int stoneMax) {
        BlocksDataSO blocks;
        blocks.DirtDropRate = dirtRate;
        blocks.StoneDropRate = stoneRate;
        blocks.StoneLootCount = {stoneMin, stoneMax};
        blocks.CoalXPGain = 3;
        blocks.GoldXPGain = 10;
        blocks.DiamondLoot = 10;
        m_environment->TakeMiningValues(blocks);
    }

    void ClearRecords() {
        engine::Audio::Recorder()->ClearPlayed();
        m_haptics->Clear();
    }

    // Group names in the order of play, so comparing the whole list checks count and order as
    // well.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& s : engine::Audio::Recorder()->Played()) out.push_back(s.group);
        return out;
    }

    size_t LightPulses() const {
        return static_cast<size_t>(std::count(m_haptics->Played().begin(), m_haptics->Played().end(),
                                              engine::HapticKind::LIGHT));
    }

    template <typename T>
    static std::vector<T*> Active() { return engine::SceneManager::FindObjectsByType<T>(); }

    WallType Wall(Vector2Int p) const { return static_cast<WallType>(m_environment->WallLayer()->GetBlock(p)); }

    // Checks that the tile was repainted after the layer changed. Here the layer is taken as
    // right; its own value needs a separate check.
    static void ExpectShows(const TilemapViewer& viewer, const EnvironmentLayer& layer, Vector2Int cell) {
        EXPECT_EQ(viewer.Tilemap()->GetTile(cell), viewer.Tiles()[layer.GetBlock(cell)]) << cell.x << ", " << cell.y;
    }

    // Drops z, so distances between objects are measured in the plane of the grid.
    static engine::Vector2 PositionOf(const engine::Component* c) { return c->GetTransform().Position().XY(); }

    engine::NullHapticsBackend* m_haptics = nullptr;
    int64_t m_clock = 0;
    Orvane::GameSceneManager* m_root = nullptr;
    EnvironmentGenerator* m_environment = nullptr;
};

// Far from the miner's spawn area, so nothing else digs there.
constexpr Vector2Int k_cell{5, 20};

// The sounds are the complete list for one hit; an empty list means silence, not that the sound is
// left unchecked.
struct HitCase {
    const char* name;
    uint8_t life;
    uint8_t damage;
    uint8_t lifeAfter;
    std::vector<std::string> sounds;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class MiningHitTest : public MiningTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MiningHitTest, LifeStepSoundAndOneLightPulse) {
    const HitCase& c = GetParam();
    // The life is written directly, so these cases do not depend on what the blocks data gives
    // Stone.
    Prepare(k_cell, WallType::Stone, c.life);
    m_environment->DamageBlock(k_cell, c.damage);
    EXPECT_EQ(m_environment->BlockLifeLayer()->GetBlock(k_cell), c.lifeAfter);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(LightPulses(), 1u) << "every call, whatever the result";
    // The wall cell has to change together with the life: emptied at 0 and otherwise still Stone.
    EXPECT_EQ(Wall(k_cell), c.lifeAfter == 0 ? WallType::None : WallType::Stone);
}

// With 255 damage on 3 lives, byte arithmetic that wraps would leave 4 lives; the block has to end
// at 0 and break once. The row without damage still expects the light pulse that the test asks of
// each call.
INSTANTIATE_TEST_SUITE_P(
    Hits, MiningHitTest,
    ::testing::Values(HitCase{"DamageEqualToLifeBreaks", 3, 3, 0, {"SFX_Block_Destroy"}},
                      HitCase{"DamageAboveLifeBreaks", 3, 255, 0, {"SFX_Block_Destroy"}},
                      HitCase{"LessDamageHits", 3, 2, 1, {"SFX_Block_Hit"}},
                      HitCase{"NoDamageDoesNothing", 3, 0, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiningTest, BreakingRepaintsTheCellAndItsNeighbours) {
    Prepare(k_cell, WallType::Dirt, 1);
    const Vector2Int below = k_cell + Vector2Int{0, -1};
    // Makes sure that there is a face to lose. Without these two checks the expectations after the
    // hit could hold on a cell that was blank all along.
    ASSERT_EQ(m_environment->PerspectiveLayer()->GetBlock(below), static_cast<uint8_t>(WallType::Dirt));
    ASSERT_NE(m_environment->PerspectiveViewer()->Tilemap()->GetTile(below), nullptr);

    m_environment->DamageBlock(k_cell, 1);

    EXPECT_EQ(m_environment->PerspectiveLayer()->GetBlock(below), 0) << "the face below is gone";
    EXPECT_EQ(m_environment->WallViewer()->Tilemap()->GetTile(k_cell), nullptr);
    ExpectShows(*m_environment->PerspectiveViewer(), *m_environment->PerspectiveLayer(), k_cell);
    ExpectShows(*m_environment->PerspectiveViewer(), *m_environment->PerspectiveLayer(), below);
    // The broken cell plus the three cells that read it as top, left or top-left: (5, 19), (6, 20)
    // and (6, 19). A shadow left stale on one of them would stay visible as a dark patch beside
    // the hole.
    for (Vector2Int cell : {k_cell, below, k_cell + Vector2Int{1, 0}, k_cell + Vector2Int{1, -1}})
        ExpectShows(*m_environment->ShadowViewer(), *m_environment->ShadowLayer(), cell);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MiningTest, ABreakableBlockOnTheOuterRingStaysInsideTheGrid) {
    const auto& walls = *m_environment->WallLayer();
    // The three cells lack a row below, a column to the right, and both. Prepare swaps their
    // Bedrock for Dirt so that they can break, and the recomputation around them then has to skip
    // the missing neighbours instead of letting a checked accessor throw.
    for (Vector2Int edge : {Vector2Int{5, 0}, Vector2Int{walls.Width() - 1, 20}, Vector2Int{walls.Width() - 1, 0}}) {
        Prepare(edge, WallType::Dirt, 1);
        EXPECT_NO_THROW(m_environment->DamageBlock(edge, 1)) << edge.x << ", " << edge.y;
        EXPECT_EQ(Wall(edge), WallType::None);
    }
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MiningTest, DirtDropsOneBlockByItsRate) {
    for (auto [rate, expected] : {std::pair{1.0f, size_t{1}}, std::pair{0.0f, size_t{0}}}) {
        SetLoot(rate, 0.0f, 1, 1);
        // The block dropped in the first round is still there in the second, so each round
        // compares with its own starting count.
        const size_t before = Active<Orvane::Collectable::CollectableBlock>().size();
        Prepare(k_cell, WallType::Dirt, 1);
        m_environment->DamageBlock(k_cell, 1);
        EXPECT_EQ(Active<Orvane::Collectable::CollectableBlock>().size() - before, expected) << "rate " << rate;
    }
}

TEST_F(MiningTest, StoneDropsTwoOrThreeBlocksEachAtItsOwnPlaceNearTheCentre) {
    SetLoot(0.0f, 1.0f, 2, 3);
    Prepare(k_cell, WallType::Stone, 1);
    m_environment->DamageBlock(k_cell, 1);
    const auto blocks = Active<Orvane::Collectable::CollectableBlock>();
    // The count is drawn from 2..3 with both ends included, so either result is right and the
    // loops below run over the actual size.
    ASSERT_GE(blocks.size(), 2u);
    ASSERT_LE(blocks.size(), 3u);
    // A cell's coordinates are its lower-left corner; half a unit on each axis leads to the
    // centre, here (5.5, 20.5).
    const engine::Vector2 centre{k_cell.x + 0.5f, k_cell.y + 0.5f};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_LE(engine::Vector2::Distance(PositionOf(blocks[i]), centre), EnvironmentGenerator::k_dropSpread + 1e-4f);
        // Compares each pair once. Equal positions would mean that one offset was drawn for the
        // whole drop and the blocks hide each other.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(PositionOf(blocks[i]) == PositionOf(blocks[j]));
    }

    SetLoot(0.0f, 0.0f, 2, 3);
    Prepare(k_cell, WallType::Stone, 1);
    m_environment->DamageBlock(k_cell, 1);
    // The blocks of the first break are still active, so an unchanged total means that the second
    // break added none.
    EXPECT_EQ(Active<Orvane::Collectable::CollectableBlock>().size(), blocks.size()) << "rate 0";
}

TEST_F(MiningTest, CoalAndGoldDropOneOrbOfTheirExperience) {
    SetLoot(0.0f, 0.0f, 1, 1);
    Prepare(k_cell, WallType::Coal, 1);
    m_environment->DamageBlock(k_cell, 1);
    // Three rows up, Prepare empties cells in rows 22 and 23 and leaves the first hole and its
    // surroundings alone.
    Prepare(k_cell + Vector2Int{0, 3}, WallType::Gold, 1);
    m_environment->DamageBlock(k_cell + Vector2Int{0, 3}, 1);

    const auto orbs = Active<Orvane::Collectable::CollectableExperience>();
    ASSERT_EQ(orbs.size(), 2u);
    std::vector<std::pair<std::string, int>> seen;
    for (const auto* orb : orbs) seen.emplace_back(orb->GetObject().Name(), orb->ExperienceGain());
    // Sorted by name because the order in which the scene search returns the orbs is not part of
    // what is tested.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"Experience", 3}, {"GoldExperience", 10}}));
    EXPECT_TRUE(Active<Orvane::Collectable::CollectableBlock>().empty());
}

TEST_F(MiningTest, DiamondsPerBlockFollowTheRareOreUpgradesForLaterBlocks) {
    SetLoot(0.0f, 0.0f, 1, 1);
    Orvane::GameStatsManager* stats = m_root->GameStatsManager();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(m_environment->DiamondDropCountWithUpgrades(), 10);

    Prepare(k_cell, WallType::Diamond, 1);
    m_environment->DamageBlock(k_cell, 1);
    EXPECT_EQ(stats->DiamondCollected(), 10);
    // The break is heard before the diamond. Prepare cleared the records, so these two are all
    // that the hit played.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Block_Destroy", "SFX_UI_GetDiamond"}));
    EXPECT_EQ(Active<Orvane::Pool::CollectDiamondVFX>().size(), 1u) << "the diamond flies to the counter";

    // The shipped lists: common level 2 gives 20 %, rare level 2 gives 50 %.
    auto* upgrades = m_root->PlayerUpgradeManager();
    ASSERT_NE(upgrades, nullptr);
    using Orvane::Upgrade::PlayerUpgradeEnumList;
    for (auto kind : {PlayerUpgradeEnumList::Player_RareOre_Common, PlayerUpgradeEnumList::Player_RareOre_Rare})
        for (int i = 0; i < 2; ++i) upgrades->GetUpgradeList(kind)->Upgrade();
    // The boosts are added, not multiplied: 10 * (1 + 0.20 + 0.50) = 17, where 10 * 1.2 * 1.5
    // would give 18.
    EXPECT_EQ(m_environment->DiamondDropCountWithUpgrades(), 17);
    EXPECT_EQ(stats->DiamondCollected(), 10) << "blocks already broken keep their count";

    Prepare(k_cell, WallType::Diamond, 1);
    m_environment->DamageBlock(k_cell, 1);
    // 10 from the first block and 17 from the second.
    EXPECT_EQ(stats->DiamondCollected(), 27);
}

TEST_F(MiningTest, DiamondCountTakesBothBoostsAndKeepsThePreviousCountOnARecordOfAnotherKind) {
    Orvane::Upgrade::UpgradeRareOre common;
    common.LootPercentageBoost = 25.0f;
    Orvane::Upgrade::UpgradeRareOre rare;
    rare.LootPercentageBoost = 50.0f;
    // 25 + 50 = 75 % on 10 is 17.5, and the fraction is cut off; rounding would give 18.
    EXPECT_EQ(EnvironmentGenerator::ComputeDiamondDropCount(10, &common, &rare, 0), 17);
    // A missing record counts as no boost. The last argument, the previous count, plays no part as
    // long as the records are of the right kind.
    EXPECT_EQ(EnvironmentGenerator::ComputeDiamondDropCount(10, nullptr, nullptr, 0), 10);

    const Orvane::Upgrade::UpgradeMovementSpeed wrong;
    // A record of another upgrade type has no loot boost to read, so the previous count comes back
    // and one error is logged.
    EXPECT_EQ(EnvironmentGenerator::ComputeDiamondDropCount(10, &common, &wrong, 12), 12);
    EXPECT_EQ(ErrorCount(m_log), 1u);
}

TEST_F(MiningTest, RedstoneAddsBerserkTimeOnce) {
    auto* miner = m_root->Player();
    ASSERT_NE(miner, nullptr);
    auto* berserk = miner->GetObject().GetComponent<Orvane::Entity::Berserk::BerserkMode>();
    ASSERT_NE(berserk, nullptr);
    const float before = berserk->TimeLeft();
    Prepare(k_cell, WallType::Redstone, 1);
    m_environment->DamageBlock(k_cell, 1);
    ASSERT_NE(berserk->Data(), nullptr);
    EXPECT_GT(berserk->TimeLeft(), before);
    const float once = berserk->TimeLeft();
    m_environment->DamageBlock(k_cell, 1);
    // No Step runs between the two reads, so the berserk timer has not moved and the comparison
    // can be exact.
    EXPECT_EQ(berserk->TimeLeft(), once) << "an empty cell gives nothing";
}

TEST_F(MiningTest, AStandingBlockBumpsAwayFromTheMinerAndNoDamageDoesNot) {
    // Five lives against a damage of 1 leave the block standing, which is the condition for the
    // bump.
    Prepare(k_cell, WallType::Stone, 5);
    m_environment->DamageBlock(k_cell, 0);
    EXPECT_FALSE(m_environment->WallViewer()->IsInHitAnimation(k_cell));

    m_environment->DamageBlock(k_cell, 1);
    EXPECT_TRUE(m_environment->WallViewer()->IsInHitAnimation(k_cell));
    // The block's front face is painted one cell lower, so that tile has to move along with the
    // wall, or the block would come apart during the bump.
    EXPECT_TRUE(m_environment->PerspectiveViewer()->IsInHitAnimation(k_cell + Vector2Int{0, -1}));
    EXPECT_TRUE(m_environment->ShadowViewer()->IsInHitAnimation(k_cell));
    EXPECT_TRUE(Active<Orvane::Collectable::CollectableBlock>().empty()) << "no loot";

    // The miner stands at the spawn, far to the right: the tile jumps left.
    ASSERT_GT(m_root->Player()->GetTransform().Position().x, k_cell.x + 5.0f);
    // The hit only starts the animation; the tile's matrix is read after one step has applied the
    // offset.
    Step();
    const engine::Matrix2D moved = m_environment->WallViewer()->Tilemap()->GetTransformMatrix(k_cell);
    // One step is enough for the full distance. The vertical part stays 0 although the miner's
    // spawn is not in the row of this cell: the bump follows a single axis here.
    EXPECT_NEAR(moved.tx, -EnvironmentGenerator::k_bumpDistance, 1e-5f);
    EXPECT_NEAR(moved.ty, 0.0f, 1e-5f);
}

// Damage is a byte, so 250 + 10 would wrap to 4 and turn an upgrade into a loss; Add stops at 255
// instead. FromMetaValue cuts the fraction (2.9 gives 2), limits the result to 0..255 and maps NaN
// to 0, because converting a float outside the target's range to an integer is undefined in C++.
TEST(BlockDamageTest, SumsAndMetaValuesSaturateInsteadOfWrapping) {
    using Orvane::Environment::BlockDamage;
    EXPECT_EQ(BlockDamage::Add(5, 1), 6);
    EXPECT_EQ(BlockDamage::Add(250, 10), 255) << "an upgrade never lowers the damage";
    EXPECT_EQ(BlockDamage::Add(255, 255), 255);
    EXPECT_EQ(BlockDamage::FromMetaValue(2.9f), 2);
    EXPECT_EQ(BlockDamage::FromMetaValue(-3.0f), 0);
    EXPECT_EQ(BlockDamage::FromMetaValue(1000.0f), 255);
    EXPECT_EQ(BlockDamage::FromMetaValue(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace gametest
